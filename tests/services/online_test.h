#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "local_services.h"
#include "platform/net/curl_http_client.h"
#include "support/game_test.h"

namespace orbly {

/// A server that gives every request the reply that the test chose.
class ScriptedServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool hang = false;  ///< Answers only when the server is destroyed.
  };

  ScriptedServer();
  ~ScriptedServer();

  /// For requests whose path and query start with `prefix`; later calls win.
  void Answer(std::string prefix, Reply reply);
  /// Each as "<method> <path and query>", followed by " <body>" if it had one.
  std::vector<std::string> requests();
  int port() const { return server_.port(); }

 private:
  Reply Take(const std::string& method, const std::string& target, const std::string& body);

  std::mutex mutex_;
  std::vector<std::pair<std::string, Reply>> replies_;
  std::vector<std::string> requests_;
  std::atomic<bool> closing_ = false;
  LoopbackServer server_;
};

/// The real client, watched.
class WatchedHttpClient final : public HttpClient {
 public:
  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;
  bool IsIdle() const { return under_way_.use_count() == 1; }

  std::optional<std::chrono::milliseconds> timeout;  ///< In place of the requests' own.

 private:
  std::shared_ptr<int> under_way_ = std::make_shared<int>();
};

/// The game with real HTTP, to servers on free ports of this machine.
class OnlineTest : public GameTest {
 protected:
  static constexpr const char* kAccessKey = "TESTKEY1";
  static constexpr const char* kPassword = "pw123";
  /// Nothing listens here, and the servers of other tests never get it as a free port.
  static constexpr int kDeadPort = 1;

  /// Starts the real servers, on the same database each time.
  LocalServices& StartServices();
  /// Starts a fresh game on `data_folder` that speaks to the given ports. `more_settings` are JSON members,
  /// each with a comma before it.
  void GoOnline(int ad_port, int cloud_port, const std::string& data_folder = {},
                const std::string& more_settings = {});

  /// Runs frames until `done` holds, for up to 20 s of real time.
  [[nodiscard]] bool Await(const std::function<bool()>& done);
  /// Runs frames until no request is under way.
  void Settle();

  std::optional<LocalServices> services;
  WatchedHttpClient* http = nullptr;
};

}  // namespace orbly
