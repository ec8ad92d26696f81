/*
 * Takes a player's progress through the cloud: one run signs in and uploads it, and a second run
 * in another data folder signs in and is offered it back.
 */
#include "content/ads/ads.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "online_test.h"
#include "platform/scene/resources.h"
#include "services/user_save_controller.h"

namespace orbly {
namespace {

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
};

TEST_F(MapRestoreTest, TheMapOffersTheCloudRecordAndRestoresIt) {
  OpenMap(StartServices().cloud->port(), folder / "first");
  for (int level = 1; level <= 3; ++level) {
    data().setLevelNumber(level);
    data().setLevelStar(level, 3);
  }
  SignIn();
  UserSaveController::Instance()->UpdateUserData();
  // The upload has to finish here, because the next OpenMap replaces both game and service.
  Settle();

  // The new service opens the same database file as the first, so the record is still there, while
  // the fresh folder holds no progress of its own.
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
}

}  // namespace
}  // namespace orbly
