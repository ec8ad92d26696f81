/*
 * Draws a backdrop and five staggered rows of bubbles, then stages three pages of effect templates
 * in front of them and saves two screenshots of each page. The scene lives through the whole test,
 * while each page hangs under a root of its own that goes before the next page is built. The
 * result is the six images, since the code sets no expectations.
 */
#include <fmt/format.h>
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"
namespace orbly {
TEST_F(GameTest, ZzEffects) {
  NewObject("cam", {0, 0, -10}).Add<Camera>();
  auto& bg = NewObject("bg").Add<SpriteRenderer>(Sprite("effects/white"), -20);
  bg.size = Vec2(900);
  bg.color = Rgb(0x8cd0fa);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 11 - r % 2; ++c) {
      // Odd rows hold 10 bubbles instead of 11 and start 21 units, half the 42 pitch, further
      // right. Neighbours pair up by sprite: in row 1, columns 4 and 5 both give 1 + (2 + 1) % 6 =
      // 4.
      auto& o = NewObject("b", {-210 + 42 * c + 21 * (r % 2), 370 - 36.4 * r, 0});
      o.SetLocalScale(1.08f);
      o.Add<SpriteRenderer>(Sprite(fmt::format("board/bubble_{}", 1 + (c / 2 + r) % 6)), -1);
    }
  // An empty name keeps its place in the three-column layout free, so the effects around it have
  // more room.
  std::vector<std::vector<std::string>> pages{
      {"effect2", "effect3", "effect13", "effect14", "effect16", "effect28", "effect29", "effect30",
       "effect31", "effect_ball_30", "effect_ball_98", "baiquan"},
      {"effect8", "effect9", "effect10", "effect20", "effect21", "effect22", "effect24", "effect25",
       "effect27", "fiveshooteffect", "ballFallEffect", "monsterPoint"},
      {"effect1", "", "effect5", "", "PrefectPopPrefab", "", "xuanwo", "", "AdsRewardBox", "effect6", "",
       "effect7"}};
  int p = 0;
  for (auto& page : pages) {
    auto& root = NewObject("r");
    int i = 0;
    for (auto& n : page) {
      if (!n.empty()) {
        // Slot 4 lands in column 1 of row 1, at (0, 90).
        auto* o = Instantiate(Template("Effects/" + n),
                              {&root, Vec3(-155 + 155 * (i % 3), 280 - 190 * (i / 3), 0), {}});
        if (n == "xuanwo") o->SetLocalScale(50);
      }
      // Counts empty slots too, or later effects would move up.
      ++i;
    }
    // The last page is caught later, at 0.25 and 0.65 seconds instead of 0.11 and 0.31.
    game().Advance(p == 2 ? 0.25f : 0.11f);
    game().Screenshot(fmt::format("/tmp/pc/e{}a.png", p));
    game().Advance(p == 2 ? 0.4f : 0.2f);
    game().Screenshot(fmt::format("/tmp/pc/e{}b.png", p));
    root.Destroy();
    ++p;
  }
}
}  // namespace orbly
