#include "platform/net/http_client.h"

#include "platform/engine.h"
#include "platform/scene/component.h"

namespace orbly {
namespace {

class FailedTransfer final : public HttpTransfer {
 public:
  std::optional<HttpReply> Poll() override { return HttpReply{.error = "No network"}; }
};

Routine AwaitReply(std::unique_ptr<HttpTransfer> transfer, std::function<void(const HttpReply&)> on_reply) {
  std::optional<HttpReply> reply;
  while (!reply) {
    // Waiting before the first poll keeps the callback out of the sending frame, even for a
    // transfer that has its reply at once.
    co_await NextFrame();
    reply = transfer->Poll();
  }
  on_reply(*reply);
}

}  // namespace

std::unique_ptr<HttpTransfer> OfflineHttpClient::Start(HttpRequest) {
  return std::make_unique<FailedTransfer>();
}

void SendHttpRequest(Component& owner, HttpRequest request, std::function<void(const HttpReply&)> on_reply) {
  // It may end with this call, because the transfer it starts holds no reference to it.
  OfflineHttpClient offline;
  HttpClient* provided = Engine::Get().Service<HttpClient>();
  HttpClient& client = provided ? *provided : offline;
  owner.Run(AwaitReply(client.Start(std::move(request)), std::move(on_reply)));
}

}  // namespace orbly
