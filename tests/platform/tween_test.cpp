/*
 * Checks tweens, clips and the animator against positions and events worked out by hand. Tests
 * start a motion, advance the game by a known time and compare the result. Linear easing keeps the
 * sums simple, and coarse frames make motions end between two frames, so any time lost there shows
 * up as a wrong position.
 */
#include "platform/tween/tween.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class TweenTest : public GameTest {
 protected:
  // Frames of 0.1 do not divide durations such as 0.25, which leaves time over to be carried.
  TweenTest() { Launch({.frame_seconds = 0.1f}); }
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Relies on kOutBounce being the last ease; one declared after it would go untested.
  for (int index = 0; index <= static_cast<int>(Ease::kOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int step = 0; step < 1000; ++step) {
      const float t = static_cast<float>(step) / 1000;
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << "ease " << index << " at " << t;
    }
  }
  EXPECT_GT(Eased(Ease::kOutBack, 0.7f), 1);
  EXPECT_FLOAT_EQ(Eased(Ease::kInCubic, 0.5f), 0.125f);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheTargetIsByThen) {
  SceneObject& object = NewObject("object");
  MoveTo(object, {10, 0, 0}, 0.5f).SetEase(Ease::kLinear);
  // Starts at 0.5 from (10, 0, 0) and is halfway at 1, so y is 10. Had it noted its start when
  // made, x would be 5 by then.
  MoveTo(object, {10, 20, 0}, 1).SetEase(Ease::kLinear).SetDelay(0.5f);
  game().Advance(1);
  EXPECT_LT(glm::distance(object.Position(), Vec3(10, 10, 0)), 1e-3f);
}

TEST_F(TweenTest, LoopsAndSuccessorsCarryLeftoverTime) {
  SceneObject& yoyo = NewObject("yoyo");
  const Tween endless =
      MoveYTo(yoyo, 25, 0.25f).SetEase(Ease::kLinear).SetLoops(Tween::kForever, LoopStyle::kYoyo);
  SceneObject& chained = NewObject("chained");
  MoveXTo(chained, 1, 0.25f).OnComplete([&] { MoveYTo(chained, 100, 1).SetEase(Ease::kLinear); });
  game().Advance(0.9f);
  // 0.9 / 0.25 is 3.6 legs. The fourth leads back down and is 0.6 done, which leaves 25 * 0.4 =
  // 10.
  EXPECT_NEAR(yoyo.Position().y, 10, 0.01f);
  // The first move ends at 0.25, between two frames, and its successor still gets the full 0.65
  // that remains.
  EXPECT_NEAR(chained.Position().y, 65, 0.01f);

  KillTweens(yoyo);
  game().Step();
  EXPECT_FALSE(endless.IsPlaying());
  EXPECT_NEAR(yoyo.Position().y, 10, 0.01f);
}

TEST_F(TweenTest, APathIsWalkedEvenlyThroughItsPointsFacingForward) {
  SceneObject& walker = NewObject("walker");
  FollowPath(walker, {{0, 0, 10}, {30, 0, 12}, {40, 0, 12}}, 5, {.look_ahead = 0.01f}).SetEase(Ease::kLinear);
  std::vector<float> strides;
  for (int frame = 0; frame < 50; ++frame) {
    const Vec3 before = walker.Position();
    game().Step();
    strides.push_back(glm::distance(before, walker.Position()));
  }
  // The legs are about 10, 30 and 10 long, counted from the walker's own place, so equal time for
  // each leg would give uneven strides.
  for (const float stride : strides) EXPECT_NEAR(stride, strides[25], 0.2f * strides[25]);
  EXPECT_LT(glm::distance(walker.Position(), Vec3(40, 0, 12)), 1e-3f);
  EXPECT_NEAR(ToEuler(walker.Rotation()).y, 90, 3);
}

TEST_F(TweenTest, AClipPosesRaisesEachEventOnceAndPlaysBackwards) {
  SceneObject& object = NewObject("object");
  Animation& animation = object.Add<Animation>();
  std::string events;
  animation.AddClip("grow", 1)
      .Scale(object, {{0, 2.f}, {1, 4.f}})
      .At(0, [&] { events += "start "; })
      .At(1, [&] { events += "end"; });
  animation.Play("grow");
  // Play sets the first pose at once, before a frame has run.
  EXPECT_EQ(object.LocalScale().x, 2);
  game().Advance(2);
  EXPECT_EQ(object.LocalScale().x, 4);
  animation.Play("grow", -1);
  game().Advance(2);
  EXPECT_EQ(object.LocalScale().x, 2);
  EXPECT_FALSE(animation.IsPlaying());
  // Playing backwards passes both marks again and adds nothing.
  EXPECT_EQ(events, "start end");
}

TEST_F(TweenTest, AnAnimatorFollowsItsParametersAndUsesTriggersUp) {
  Animator& animator = NewObject("cat").Add<Animator>();
  int steps = 0;
  animator.AddState("idle", 1, "Idle").Looping();
  animator.AddState("run", 0.5f).Looping().At(0.25f, [&] { ++steps; });
  animator.AddState("win", 1);
  // With no from given, it applies in whichever state the animator is.
  animator.AddTransition({.to = "win", .when = {{"Win"}}});
  animator.AddTransition({.from = "win", .to = "idle", .at_end = true});
  animator.AddTransition({.from = "idle", .to = "run", .when = {{"Run"}}});

  animator.SetBool("Run", true);
  game().Advance(2);
  // The half second loop passes its mark four times in two seconds.
  EXPECT_EQ(steps, 4);
  animator.SetBool("Run", false);
  animator.SetTrigger("Win");
  game().Step();
  EXPECT_EQ(animator.Current().clip.name(), "win");
  EXPECT_GT(animator.PreviousWeight(), 0);
  game().Advance(3);
  // The trigger was used up on entering "win"; were it still set, "win" would start over.
  EXPECT_EQ(animator.Current().tag, "Idle");
}

}  // namespace
}  // namespace orbly
