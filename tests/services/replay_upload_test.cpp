/*
 * Replays won levels in the real play scene and checks what a scripted cloud server receives over
 * real HTTP. SignIn sets up the server's reply, the game and the local progress, and has to run
 * first. Replay then plays and wins a level, Requests runs frames until enough requests have come
 * in, and ExpectOneUpload checks the look-up and the upload after it.
 */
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
  /// Signed in, with a record on the service, having won levels 1 to 3 with 3, 0 and 1 stars.
  void SignIn() {
    // This prefix matches the look-up only. The upload goes to "/gdata/7/", with the id given
    // here.
    server.Answer("/gdata/?", {.body = R"({"data": [{"id": 7, "current_level": "3", "inventory": "0;0;0",
                                                     "level_score": "301"}]})"});
    Launch(
        {.settings = fmt::format(R"({{"cloud.port": {}, "cloud.access_key": "TESTKEY1"}})", server.port())});
    // Launch builds a fresh game, so the real client can be provided only after it.
    game().engine().Provide<HttpClient>(std::make_shared<CurlHttpClient>());
    data().setLevelNumber(3);
    data().setLevelStar(1, 3);
    data().setLevelStar(2, 0);
    data().setLevelStar(3, 1);
    UserSaveController::Instance()->UserID = "player";
    UserSaveController::Instance()->IsLogin = true;
  }
  void Replay(int level) {
    Start({.grid = kOneShotBoard, .number = level});
    Win();
  }
  /// What the service was sent, once it was sent `count` requests or 20 s have passed.
  std::vector<std::string> Requests(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The game moves on only when it is stepped. At the time limit the caller gets what has
    // arrived and fails on its count.
    while (server.requests().size() < count && std::chrono::steady_clock::now() < deadline) {
      game().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server.requests();
  }
  /// One look-up of the record, then its upload with these stars.
  static void ExpectOneUpload(const std::vector<std::string>& requests, std::string_view stars) {
    // This check comes first because the lines below index both requests.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].starts_with("GET /gdata/?key=TESTKEY1&name=")) << requests[0];
    EXPECT_TRUE(requests[1].starts_with("PUT /gdata/7/?key=TESTKEY1")) << requests[1];
    EXPECT_NE(requests[1].find(fmt::format(R"("level_score":"{}")", stars)), std::string::npos)
        << requests[1];
  }

  ScriptedServer server;
};

// The replay of level 1 earns less than its 3 stars and sends nothing. Level 2 rises from 0 to 1,
// which turns "301" into "311".
TEST_F(ReplayUploadTest, OnlyAReplayThatImprovesItsStarsUpdatesTheCloudRecord) {
  SignIn();
  Replay(1);
  Replay(2);
  ASSERT_EQ(data().getLevelStar(1), 3);
  ASSERT_EQ(data().getLevelStar(2), 1) << "a one-shot win earns one star";
  ExpectOneUpload(Requests(2), "311");
}

// Level 4 adds a fourth digit to the scores, so "301" becomes "3011".
TEST_F(ReplayUploadTest, AFirstWinThatAReplayPaysIsUploadedWithIt) {
  SignIn();
  Replay(4);
  EXPECT_EQ(data().getLevelNumber(), 4);
  EXPECT_EQ(data().getLevelStar(4), 0) << "owed to the map's commit";
  Choose("PanelWin/ButtonReplay");
  WaitForTurn();
  Win();
  ASSERT_EQ(data().getLevelStar(4), 1) << "paid by the replay, which gains no star of its own";
  ExpectOneUpload(Requests(2), "3011");
}

}  // namespace
}  // namespace orbly
