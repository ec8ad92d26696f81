/*
 * Plays the effect templates in a running game and checks how long they last, and that lightning
 * follows its targets. Lifetimes are observed through a Ref, which turns null once its object is
 * destroyed.
 */
#include "platform/render/lightning_spline.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

#include <set>

namespace orbly {
namespace {

using EffectsTest = GameTest;

TEST_F(EffectsTest, EveryEffectThatNobodyTakesAwayEndsItself) {
  // Effects that stay until other code removes them. The test works both ways: a listed effect
  // must still be there after 0.2 + 1.5 = 1.7 s, and one that is not listed must be gone. A new
  // effect that stays has to be added here.
  const std::set<std::string> taken_away = {"effect2",
                                            "effect24",
                                            "effect25",
                                            "effect26",
                                            "effect27",
                                            "baiquan",
                                            "tuowei",
                                            "xuanwo",
                                            "winWhitePrefab",
                                            "PrefectPopPrefab",
                                            "fiveshooteffect",
                                            "lightningControll",
                                            "AdsRewardBox",
                                            "RewardBubble",
                                            "ballFallEffect",
                                            "monsterPoint",
                                            "ScorePopPerfab",
                                            "SavaAnimation_dogbone",
                                            "SavaAnimation_dogbone2"};
  const std::string prefix = "Effects/";
  for (const std::string& path : Resources::Get().TemplatePaths()) {
    if (!path.starts_with(prefix)) continue;
    const Ref<SceneObject> effect = Instantiate(Template(path));
    game().Advance(0.2f);
    EXPECT_TRUE(effect) << path << " ended before it was seen";
    game().Advance(1.5f);
    EXPECT_EQ(effect != nullptr, taken_away.contains(path.substr(prefix.size()))) << path;
  }
}

TEST_F(EffectsTest, LightningRunsThroughItsTargetsAndOutlivesThem) {
  SceneObject& first = NewObject("first", {0, 0, 0});
  SceneObject& last = NewObject("last", {200, 0, 0});
  SceneObject& bolt = *Instantiate(Template("Effects/lightningControll"));
  // The path comes back to its first target, yet the line is expected to end at `last`, so the
  // repeat adds no stretch.
  bolt.Get<LightningSpline>()->path = {first, NewObject("middle", {100, 100, 0}), last, first};
  // A reference to the renderer's own points, so the later checks see them as redrawn.
  const std::vector<Vec3>& points = bolt.GetInChildren<LineRenderer>()->points;

  game().Advance(0.3f);
  // More points than targets, as the bolt is jagged between them.
  ASSERT_GT(points.size(), 6u);
  EXPECT_EQ(points.front(), first.Position());
  EXPECT_EQ(points.back(), last.Position());

  last.Destroy();
  game().Advance(0.2f);
  // With `last` gone the bolt ends at the middle target, the last one still alive.
  EXPECT_EQ(points.back(), Vec3(100, 100, 0));
}

}  // namespace
}  // namespace orbly
