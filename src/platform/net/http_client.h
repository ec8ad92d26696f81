#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orbly {

class Component;

enum class HttpMethod { kGet, kPost, kPut };

struct HttpRequest {
  HttpMethod method = HttpMethod::kGet;
  std::string url;
  std::vector<std::string> headers = {};  ///< Each as "name: value".
  std::string body = {};
  std::size_t max_reply_bytes = 64 * 1024;    ///< A longer reply fails the request.
  std::chrono::milliseconds timeout{15'000};  ///< For the whole exchange, in real time.
};

struct HttpReply {
  int status = 0;  ///< 0 when no whole reply arrived.
  std::string body = {};
  std::string error = {};  ///< Empty for a 2xx reply. Never quotes the address, which may hold a key.

  bool Succeeded() const { return error.empty(); }
};

/// A request under way. Destroying it abandons the request at once.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  /// Does what can be done without waiting, and gives the reply once it is whole or has failed.
  virtual std::optional<HttpReply> Poll() = 0;
};

/// The way to the network, provided to the engine as a service.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::unique_ptr<HttpTransfer> Start(HttpRequest request) = 0;
};

/// A device without a network: every request fails. It is what an engine that was given no client uses.
class OfflineHttpClient final : public HttpClient {
 public:
  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;
};

/// Sends `request` and calls `on_reply` on the main thread in a later frame. The request is pending work of
/// `owner`, and is abandoned with it.
void SendHttpRequest(Component& owner, HttpRequest request, std::function<void(const HttpReply&)> on_reply);

}  // namespace orbly
