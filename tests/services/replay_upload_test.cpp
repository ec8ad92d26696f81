#include <chrono>
#include <thread>

#include "online_test.h"
#include "platform/net/curl_http_client.h"
#include "services/user_save_controller.h"
#include "support/play_test.h"

namespace orbly {
namespace {

constexpr const char* kOneShotBoard = "- - - - 1 1 1";

class ReplayUploadTest : public PlayTest {
 protected:
  void Replay(int level) {
    Start({.grid = kOneShotBoard, .number = level});
    Win();
  }
};

TEST_F(ReplayUploadTest, OnlyAReplayThatImprovesItsStarsUpdatesTheCloudRecord) {
  ScriptedServer server;
  server.Answer("/gdata/?", {.body = R"({"data": [{"id": 7, "current_level": "3", "inventory": "0;0;0",
                                                   "level_score": "301"}]})"});
  Launch({.settings = fmt::format(R"({{"cloud.port": {}, "cloud.access_key": "TESTKEY1"}})", server.port())});
  game().engine().Provide<HttpClient>(std::make_shared<CurlHttpClient>());
  data().setLevelNumber(3);
  data().setLevelStar(1, 3);
  data().setLevelStar(2, 0);
  data().setLevelStar(3, 1);
  // Signed in, with a record on the service.
  UserSaveController::Instance()->UserID = "player";
  UserSaveController::Instance()->IsLogin = true;

  Replay(1);
  Replay(2);
  ASSERT_EQ(data().getLevelStar(1), 3);
  ASSERT_EQ(data().getLevelStar(2), 1) << "a one-shot win earns one star";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (server.requests().size() < 2 && std::chrono::steady_clock::now() < deadline) {
    game().Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const std::vector<std::string> requests = server.requests();
  ASSERT_EQ(requests.size(), 2u) << "one upload, for the level whose stars improved";
  EXPECT_TRUE(requests[0].starts_with("GET /gdata/?key=TESTKEY1&name=")) << requests[0];
  EXPECT_TRUE(requests[1].starts_with("PUT /gdata/7/?key=TESTKEY1")) << requests[1];
  EXPECT_NE(requests[1].find(R"("level_score":"311")"), std::string::npos) << requests[1];
}

}  // namespace
}  // namespace orbly
