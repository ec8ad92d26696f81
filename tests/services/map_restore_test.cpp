#include "content/ads/ads.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "online_test.h"
#include "platform/games/local_games_service.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "services/user_save_controller.h"

namespace orbly {
namespace {

constexpr const char* kUserName = "Glocal-player@games.orbly.pop.user";

class MapRestoreTest : public OnlineTest {
 protected:
  void OpenMap(int port, const std::string& data_folder) {
    GoOnline(kDeadPort, port, data_folder);
    ProvideStandIns(game().engine());
    game().Open(kChapters[0].scene);
    game().Advance(0.5f);
  }
  void SignIn() {
    ASSERT_TRUE(game().TapNamed("ButtonSignIn"));
    Settle();
    game().PressBack();
    game().Advance(1);
  }
  static GameDataManager& data() { return *GameDataManager::Instance(); }
  static bool Shown(std::string_view path) { return GameDriver::FindShown(path) != nullptr; }
};

TEST_F(MapRestoreTest, TheMapOffersTheCloudRecordAndRestoresIt) {
  OpenMap(StartServices().cloud->port(), folder / "first");
  for (int level = 1; level <= 3; ++level) {
    data().setLevelNumber(level);
    data().setLevelStar(level, 3);
  }
  SignIn();
  UserSaveController::Instance()->UpdateUserData();
  Settle();

  OpenMap(StartServices().cloud->port(), folder / "second");
  SignIn();
  ASSERT_TRUE(GameDriver::FindShown("PanelRecover"));
  EXPECT_TRUE(Commondata.UI_panel_show);
  ASSERT_TRUE(game().TapNamed("PanelRecover/ButtonRecover"));
  game().Step(2);
  EXPECT_EQ(data().getLevelNumber(), 3);
  EXPECT_EQ(data().getLevelStar(2), 3);
  EXPECT_EQ(ActiveSceneName(), kChapters[0].scene);
  EXPECT_FALSE(GameDriver::FindShown("PanelRecover")) << "the map was loaded again";
  EXPECT_FALSE(Commondata.UI_panel_show);
  game().Advance(1);
  EXPECT_EQ(Commondata.level_number, 4) << "the reloaded map stands at the level after the restored ones";
}

TEST_F(MapRestoreTest, SigningInShowsTheLeaderboardAndTheCommitOfAFirstWinUploadsIt) {
  OpenMap(StartServices().cloud->port(), folder / "player");
  ASSERT_TRUE(game().TapNamed("ButtonSignIn"));
  Settle();
  EXPECT_TRUE(FindComponent<LeaderboardScreen>());
  game().PressBack();
  game().Advance(1);
  EXPECT_FALSE(FindComponent<LeaderboardScreen>());
  ASSERT_TRUE(UserSaveController::Instance()->IsLogin) << "the record was created";

  // What the play scene leaves behind after the first win of level 1 with two stars.
  data().RecordFirstWin(1, 2);
  Commondata.level_number = 1;
  Commondata.current_game_star = 2;
  Commondata.dogcan_move = true;
  Commondata.button_is_first_loading = false;
  game().Open(kChapters[0].scene);
  game().Advance(1.5f);
  Settle();
  EXPECT_EQ(data().getLevelStar(1), 2);
  const auto uploaded = services->store.Find(kUserName).value().record;
  EXPECT_EQ(uploaded.current_level, "1");
  EXPECT_EQ(uploaded.level_score, "2");
  EXPECT_EQ(uploaded.inventory, fmt::format("{};0;0", data().getCoinCountNumber()));
}

// Whatever the cloud does, signing in on the map changes nothing and the map goes on answering.
TEST_F(MapRestoreTest, AgainstABrokenCloudTheMapPlaysOnAndTheDataStays) {
  ScriptedServer hanging;
  hanging.Answer("/", {.hang = true});
  ScriptedServer garbage;
  garbage.Answer("/", {.body = R"({"data": [{"id": 7, "current_level": "4x0", "inventory": [1]}]})"});
  for (const int port : {kDeadPort, hanging.port(), garbage.port()}) {
    SCOPED_TRACE(port);
    OpenMap(port, folder / "player");
    http->timeout = std::chrono::milliseconds(300);
    data().setLevelNumber(3);
    data().setLevelStar(2, 1);
    const Prefs::Values before = Prefs::Get().values();
    SignIn();
    EXPECT_FALSE(Shown("PanelRecover"));
    EXPECT_EQ(Prefs::Get().values(), before);
    ASSERT_TRUE(game().TapNamed("ButtonVideo"));
    game().Advance(0.6f);
    EXPECT_TRUE(Shown("PanelWatchTv"));
    EXPECT_EQ(ActiveSceneName(), kChapters[0].scene);
  }
}

}  // namespace
}  // namespace orbly
