#include "loopback_server.h"

#include <httplib.h>

#include <stdexcept>

namespace orbly {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBytes = 64 * 1024;
constexpr std::size_t kThreads = 4;

// The library's default lets a second process share the port, which would split the records between them.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int Bind(httplib::Server& server, int port) {
  if (port == LoopbackServer::kAnyFreePort) return server.bind_to_any_port(kLoopback);
  return server.bind_to_port(kLoopback, port) ? port : -1;
}

}  // namespace

LoopbackServer::LoopbackServer(int port, const std::function<void(httplib::Server&)>& add_routes)
    : server_(std::make_unique<httplib::Server>()) {
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server_->set_socket_options(ReuseAddressOnly);
  server_->set_payload_max_length(kMaxRequestBytes);
  server_->set_keep_alive_max_count(1);
  server_->set_keep_alive_timeout(1);
  add_routes(*server_);
  port_ = Bind(*server_, port);
  if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that came before the server runs would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  server_->stop();
  listener_.join();
}

}  // namespace orbly
