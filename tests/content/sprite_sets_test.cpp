#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/base/assets.h"
#include "platform/render/sprite.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class SpriteSetTest : public GameTest {
 protected:
  /// The pixels a design unit of a sprite's pages, measured on the game that runs on `screen`.
  float PixelsPerUnitOf(const std::string& name, Vec2 screen) {
    Launch({.screen = screen});
    const Sprite sprite(name);
    EXPECT_TRUE(sprite) << name;
    return sprite ? sprite.info()->pixels.Size().x / sprite.size().x : 0;
  }
};

TEST_F(SpriteSetTest, TheBoardIsDrawnFromTheFinerSetOnDenseDisplaysAtTheSameDesignSize) {
  struct Case {
    Vec2 screen;
    float board_pixels_per_unit;
  };
  const Case cases[] = {
      {{480, 800}, 2},    // The design size.
      {{720, 1600}, 2},   // 1.5 pixels a design unit.
      {{1000, 2000}, 2},  // Just under the dense set.
      {{1080, 2400}, 3},  // A phone: the design width across 1080 pixels.
      {{1536, 2048}, 3},  // A tablet: the design height down 2048 pixels.
      {{2160, 3600}, 3},  // Denser than the set, which the mipmaps take down.
  };
  const Vec2 design_size = Sprite("board/bubble_1").size();
  const Vec2 design_pivot = Sprite("board/bubble_1").info()->extent.min;
  for (const auto& [screen, board_pixels_per_unit] : cases) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    EXPECT_FLOAT_EQ(PixelsPerUnitOf("board/bubble_1", screen), board_pixels_per_unit);
    EXPECT_EQ(Sprite("board/bubble_1").size(), design_size);
    EXPECT_EQ(Sprite("board/bubble_1").info()->extent.min, design_pivot);
    EXPECT_FLOAT_EQ(PixelsPerUnitOf("ui/button_green", screen), SpriteInfo::kPixelsPerUnit)
        << "an atlas without a dense set";
  }
}

// The dense set is baked beside the normal one; a bake that lost some of it must still leave a game.
TEST_F(SpriteSetTest, ADenseSetThatLacksPagesGivesWayToTheNormalOneWithALogLine) {
  const std::string atlas = "dense_fallback_fixture";
  const std::filesystem::path art = AssetPath("art");
  struct Files {
    std::filesystem::path normal, dense;
    ~Files() {
      std::filesystem::remove(normal);
      std::filesystem::remove(dense);
    }
  } files{art / (atlas + ".sprites"), art / (atlas + "@3x.sprites")};
  // The normal page is a real one; the dense one was never written.
  std::ofstream(files.normal) << "# scale 2\n"
                              << "dot board/shared-1.page 0 0 8 12 2 3 0 0 0 0\n"
                              << "# dense " << atlas << "@3x.sprites\n";
  std::ofstream(files.dense) << "# scale 3\n"
                             << "dot " << atlas << "@3x/shared-1.page 0 0 12 18 2 3 0 0 0 0\n";

  Launch({.screen = {1080, 2400}});
  const Sprite dot(atlas + "/dot");
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot.info()->pixels.Size(), Vec2(8, 12));
  EXPECT_EQ(dot.size(), Vec2(4, 6));
  EXPECT_EQ(log.Count(atlas + "@3x.sprites"), 1);
}

}  // namespace
}  // namespace orbly
