#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/scene_names.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "screens/map/main_menu.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class MapScreenTest : public GameTest {
 protected:
  static GameDataManager& data() { return *GameDataManager::Instance(); }
  void OpenMap(const Chapter& chapter = kChapters[0]) {
    game().Open(chapter.scene);
    game().Advance(0.5f);
  }
  void Tap(std::string_view path) {
    ASSERT_TRUE(game().TapNamed(path)) << path;
    game().Advance(0.6f);
  }
  static bool Shown(std::string_view path) { return GameDriver::FindShown(path) != nullptr; }
};

TEST_F(MapScreenTest, Shots) {
  OpenMap();
  game().Screenshot("/tmp/map.png");
  Tap("ButtonTasks");
  game().Screenshot("/tmp/panel-tasks.png");
  Tap("PanelTasks/ButtonClose");
  Tap("ButtonChapters");
  game().Screenshot("/tmp/panel-chapters.png");
  Tap("PanelSelectScene/ButtonClose");
  data().setHeartNumber(2);
  game().Advance(0.5f);
  Tap("ButtonAddHeart");
  game().Screenshot("/tmp/panel-hearts.png");
}

}  // namespace
}  // namespace orbly
