#include "driver/contact_sheets.h"
#include "model/commondata.h"
#include "platform/render/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/resources.h"
#include "play/level_backdrop.h"
#include "support/game_test.h"

namespace orbly {

using AssetsTest = GameTest;

// A sprite or clip that a template names and the assets lack fails the test when it ends.
TEST_F(AssetsTest, EveryTemplateFindsItsArtAndSound) {
  const std::vector<std::string> paths = Resources::Get().TemplatePaths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Ref<SceneObject> built = Instantiate(Template(path));
    game().Step();
    if (built) built->Destroy();
    game().Step();
  }
}

TEST_F(AssetsTest, EverySceneFindsItsArtAndSound) {
  Commondata.level_number = 1;  // One whose level file the assets hold.
  for (const std::string& scene : Resources::Get().SceneNames()) {
    SCOPED_TRACE(scene);
    game().Open(scene);
    game().Advance(3);
  }
}

// A hole or a short edge would show the camera's plain colour behind the board.
TEST_F(AssetsTest, EveryBackgroundIsOpaqueAndFillsTheWidestAndTallestScreens) {
  // A 3:4 tablet shows the design height across 600 units, a 9:21 phone the design width down 1120.
  const Rect screens{{-kDesignHeight * 3 / 8, -kDesignWidth * 21 / 18},
                     {kDesignHeight * 3 / 8, kDesignWidth * 21 / 18}};
  for (int number = 1; number <= kBackgroundCount; ++number) {
    SCOPED_TRACE(number);
    const Sprite background("backgrounds/bg" + std::to_string(number));
    ASSERT_TRUE(background);
    const SpriteInfo& info = *background.info();
    EXPECT_TRUE(info.extent.Contains(screens.min) && info.extent.Contains(screens.max));
    const Rect& at = info.pixels;
    const Image pixels =
        ReadPage(info.page).Crop(static_cast<int>(at.min.x), static_cast<int>(at.min.y),
                                 static_cast<int>(at.Size().x), static_cast<int>(at.Size().y));
    EXPECT_TRUE(pixels.IsOpaque());
  }
}

TEST_F(AssetsTest, TheContactSheetsShowEveryBackgroundAndEveryCat) {
  OpenBackgroundSheet(game());
  OpenCatSheet(game());
  EXPECT_TRUE(GameDriver::FindShown("Cat0"));
  EXPECT_TRUE(GameDriver::FindShown("Cat45"));
}

}  // namespace orbly
