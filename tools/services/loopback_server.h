#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace orbly {

/// An HTTP server on 127.0.0.1 that answers from its own threads for as long as the object lives.
class LoopbackServer {
 public:
  static constexpr int kAnyFreePort = 0;

  /// Throws `std::runtime_error` when the port is taken.
  LoopbackServer(int port, const std::function<void(httplib::Server&)>& add_routes);
  ~LoopbackServer();

  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::thread listener_;
};

}  // namespace orbly
