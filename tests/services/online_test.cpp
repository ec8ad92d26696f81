/*
 * Provides the servers, the HTTP client and the waiting that the online tests rest on.
 * ScriptedServer answers from a list of path prefixes and records what it was asked, while
 * WatchedHttpClient makes real transfers that can be watched until they end.
 */
#include "online_test.h"

#include <httplib.h>

namespace orbly {
namespace {

using namespace std::chrono_literals;

struct WatchedTransfer final : HttpTransfer {
  std::optional<HttpReply> Poll() override { return real->Poll(); }

  std::unique_ptr<HttpTransfer> real;
  // A copy of the client's pointer, held for as long as the transfer lives, which raises the use
  // count by one.
  std::shared_ptr<int> under_way;
};

}  // namespace

ScriptedServer::ScriptedServer()
    : server_(LoopbackServer::kAnyFreePort, [this](httplib::Server& server) {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
          // Take returns a copy and has let go of the lock by the time a hanging reply waits, so
          // other requests are still served.
          const Reply reply = Take(request.method, request.target, request.body);
          while (reply.hang && !closing_) std::this_thread::sleep_for(2ms);
          response.status = reply.status;
          response.set_content(reply.body, "application/octet-stream");
        };
        server.Get(".*", answer).Post(".*", answer).Put(".*", answer);
      }) {}

ScriptedServer::~ScriptedServer() {
  // Frees hanging handlers before the server member is destroyed after this body.
  closing_ = true;
}

void ScriptedServer::Answer(std::string prefix, Reply reply) {
  const std::scoped_lock lock(mutex_);
  // Put in front, so the newest answer wins where several prefixes match.
  replies_.emplace(replies_.begin(), std::move(prefix), std::move(reply));
}

std::vector<std::string> ScriptedServer::requests() {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

ScriptedServer::Reply ScriptedServer::Take(const std::string& method, const std::string& target,
                                           const std::string& body) {
  const std::scoped_lock lock(mutex_);
  requests_.push_back(method + " " + target + (body.empty() ? "" : " " + body));
  for (const auto& [prefix, reply] : replies_) {
    if (target.starts_with(prefix)) return reply;
  }
  return {.status = 404};
}

std::unique_ptr<HttpTransfer> WatchedHttpClient::Start(HttpRequest request) {
  request.timeout = timeout.value_or(request.timeout);
  auto transfer = std::make_unique<WatchedTransfer>();
  transfer->real = CurlHttpClient().Start(std::move(request));
  transfer->under_way = under_way_;
  return transfer;
}

LocalServices& OnlineTest::StartServices() {
  ServiceSettings settings{Settings()};
  settings.house_ads.port = settings.cloud.port = LoopbackServer::kAnyFreePort;
  settings.access_key = kAccessKey;
  return services.emplace(settings, folder / "services.sqlite");
}

void OnlineTest::GoOnline(int ad_port, int cloud_port, const std::string& data_folder,
                          const std::string& more_settings) {
  // `more_settings` follows the last value directly and so must begin with a comma.
  Launch({.data_folder = data_folder,
          .settings = fmt::format(R"({{"house_ads.port": {}, "cloud.port": {}, "cloud.access_key": "{}",
                                       "cloud.placeholder_password": "{}" {}}})",
                                  ad_port, cloud_port, kAccessKey, kPassword, more_settings)});
  const auto client = std::make_shared<WatchedHttpClient>();
  http = client.get();
  game().engine().Provide<HttpClient>(client);
}

bool OnlineTest::Await(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    game().Step();
    std::this_thread::sleep_for(1ms);
  }
  // Asked once more, so a condition met just as the 20 seconds ran out still counts.
  return done();
}

void OnlineTest::Settle() {
  // Lets requests caused by the last action begin; otherwise the client could look idle before
  // they start.
  game().Step(2);
  ASSERT_TRUE(Await([this] { return http->IsIdle(); }));
}

}  // namespace orbly
