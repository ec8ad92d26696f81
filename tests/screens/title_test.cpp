#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/scene_names.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "screens/title/start_game_scripte.h"
#include "support/game_test.h"

#include "content/content.h"

namespace orbly {
namespace {

class TitleTest : public GameTest {
 protected:
  void OpenTitle() {
    game().Open(kBootScene);
    game().Step(2);
    ASSERT_EQ(ActiveSceneName(), kTitleScene);
    game().Advance(0.5f);
  }
  static void Tap(GameDriver& game, std::string_view path) { ASSERT_TRUE(game.TapNamed(path)) << path; }
};

TEST_F(TitleTest, Shot) {
  OpenTitle();
  game().Advance(2);
  game().Screenshot("/tmp/title.png");
}

}  // namespace
}  // namespace orbly
