/*
 * Plays short levels and reads back what the HUD shows: the target counter, the score stars, the
 * clock, the combo bar and the shot-count pop-ups. HudTest finds the widgets by their object
 * names, so renaming one in a scene breaks the tests that read it. Most changes are made straight
 * on the level, and game time is then advanced for the animation to finish before the check. Tests
 * that need a second level call Launch before the next Start, to begin from a fresh game.
 */
#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "platform/ui/progress_bar.h"
#include "screens/hud/reward_progress.h"
#include "screens/hud/shot_gifts.h"
#include "screens/hud/time_show_control.h"
#include "support/play_test.h"

namespace orbly {
namespace {

// A full row without a colour to match, so that a shot pops nothing and the level goes on.
constexpr const char* kStoneBoard = "31 31 31 31 31 31 31 31 31 31 31";

class HudTest : public PlayTest {
 protected:
  static std::string Counter() { return FindObject("score")->Get<Label>()->text; }
  static RewardProgress& combo() { return *FindObject("reward_change")->Get<RewardProgress>(); }
  static float ComboFill() { return combo().pro->value(); }

  /// The star images that have landed on the score bar, left to right.
  static std::string LandedStars() {
    // One character per star: "--*" means that the right one alone is showing.
    std::string landed;
    for (const char* star : {"StarImageLeft", "StarImageMiddle", "StarImageRight"}) {
      landed += GameDriver::FindShown(star) ? '*' : '-';
    }
    return landed;
  }
  /// Changes the score and waits for the star that it gives to land.
  void Score(float points) {
    // Adds to the score; zero points still count as a change, which can bring out a star that is
    // due.
    level().ChangeFraction(points);
    game().Advance(2.2f);
  }
};

/// The rows of the screen that a sprite covers, lowest first, whichever camera shows it.
std::pair<float, float> ScreenRows(const SpriteRenderer& sprite) {
  // The sprites compared may belong to different cameras, so their world positions can't be set
  // against each other, but their screen rows can.
  const Camera& camera = *Camera::For(sprite.object().layer);
  const Bounds bounds = sprite.WorldBounds();
  const float a = camera.WorldToScreen(bounds.min).y;
  const float b = camera.WorldToScreen(bounds.max).y;
  // Takes either order, and the references that minmax returns are copied into the pair before `a`
  // and `b` go away.
  return std::minmax(a, b);
}

TEST_F(HudTest, TheComboBarKeepsClearOfThePressureLine) {
  Start({.type = GameType::kPressure, .grid = kStoneBoard});
  const auto line = ScreenRows(*FindObject("blueLine")->Get<SpriteRenderer>());
  for (const SpriteRenderer* part : {&*combo().streakSprite, &*combo().backSprite}) {
    const auto rows = ScreenRows(*part);
    EXPECT_TRUE(rows.second < line.first || rows.first > line.second) << part->object().name;
  }
}

TEST_F(HudTest, TheTargetCounterReadsTwoDigitsOfEachAndNeverPassesTheTarget) {
  Start({.target = 7, .grid = kStoneBoard});
  EXPECT_EQ(Counter(), "00/07");
  level().setTargetCurNum(3);
  EXPECT_EQ(Counter(), "03/07");
  level().setTargetCurNum(9);
  EXPECT_EQ(Counter(), "07/07");

  Launch({});
  Start({.target = 15, .grid = kStoneBoard});
  level().setTargetCurNum(12);
  EXPECT_EQ(Counter(), "12/15");
}

TEST_F(HudTest, AJumpingScoreGivesTheHighestStarFirstAndOneStarPerChange) {
  Start({.grid = kStoneBoard});
  // Read after Start, because the maximum depends on the level's board.
  const float most = Commondata.max_Fraction;
  Score(most);
  EXPECT_EQ(LandedStars(), "--*");
  Score(0);
  EXPECT_EQ(LandedStars(), "-**");
  Score(0);
  EXPECT_EQ(LandedStars(), "***");

  Launch({});
  Start({.grid = kStoneBoard});
  Score(most / 3);
  EXPECT_EQ(LandedStars(), "*--") << "a third exactly is enough";
  EXPECT_EQ(FindObject("ScoreBar")->FindChild("Bar")->Get<ProgressBar>()->value(), 1.f / 3);
}

TEST(ClockSegments, StandForTheSecondsLeftInEighths) {
  // Of 60 s each segment stands for 7, and what is above 56 shows all eight.
  const std::pair<int, int> cases[] = {{60, 8}, {57, 8}, {50, 8}, {49, 7}, {43, 7},
                                       {42, 6}, {7, 1},  {1, 1},  {0, 0},  {-3, 0}};
  // Part segments round up: 43 s is six sevens and one second, so seven segments show, while 42 s
  // shows six.
  for (const auto& [left, segments] : cases)
    EXPECT_EQ(TimeShowControl::SegmentsFor(left, 60), segments) << left;
  // In whole numbers 5 / 8 is 0, which leaves no length for a segment.
  EXPECT_EQ(TimeShowControl::SegmentsFor(3, 5), 8) << "too short a level for eighths";
}

TEST_F(HudTest, TheClockCountsUpToTheSecondsAndThenDownFromTheFirstShot) {
  Start({.type = GameType::kTimed, .target = 30, .grid = kStoneBoard});
  const Label& seconds = *FindObject("Seconds")->Get<Label>();
  EXPECT_EQ(seconds.text, "30");
  FireAt({0, 100});
  // Just past the third tick, so that 30 reads 27.
  game().Advance(3.05f);
  EXPECT_EQ(seconds.text, "27");

  ASSERT_TRUE(Shows("PanelMoreTime", 30));
  game().Advance(1);
  ASSERT_TRUE(game().TapNamed("PanelMoreTime/BuyTimeOk/ButtonBuy"));
  game().Advance(0.4f);
  EXPECT_LT(std::stoi(seconds.text), 15) << "bought time counts up again";
  game().Advance(1);
  // Twenty bought seconds, less the one that has run by now.
  EXPECT_EQ(seconds.text, "19");
}

TEST_F(HudTest, TheComboBarComesInAtTwoFromTheThirdLevelAndDrainsBeforeItLeaves) {
  Start({.grid = kStoneBoard, .number = 2});
  level().ShowCombo(3);
  EXPECT_TRUE(combo().moveOut()) << "never on the first two levels";
  EXPECT_EQ(ComboFill(), 0);

  Launch({});
  Start({.grid = kStoneBoard});
  level().ShowCombo(0);
  EXPECT_TRUE(combo().moveOut());
  EXPECT_EQ(ComboFill(), 0);
  level().ShowCombo(5);
  EXPECT_FALSE(combo().moveOut()) << "a reward brings the bar in";
  // The fill doesn't grow with the argument: 5 brings it to 0.4 and the 4 after it to 0.8.
  EXPECT_FLOAT_EQ(ComboFill(), 0.4f);
  level().ShowCombo(4);
  EXPECT_FLOAT_EQ(ComboFill(), 0.8f);

  level().ShowCombo(0);
  game().Advance(1);
  // Half the bar drains per second: 0.8 falls to 0.3 after one second, and the rest is gone 0.6 s
  // later, within the next wait.
  EXPECT_NEAR(ComboFill(), 0.3f, 0.03f);
  EXPECT_FALSE(combo().moveOut());
  game().Advance(0.7f);
  EXPECT_EQ(ComboFill(), 0);
  EXPECT_TRUE(combo().moveOut());
}

TEST_F(HudTest, AShotCountBubbleGivesOrTakesThreeShotsAndSaysSoInAPopUp) {
  // Ten shots leave eight in the counter once the first is fired, one being in the shooter: 8 + 3
  // = 11 and 8 - 3 = 5.
  const std::tuple<const char*, int, float> cases[] = {{"39", 11, 1}, {"40", 5, 0.8f}};
  for (const auto& [kind, shots_left, popup_seconds] : cases) {
    SCOPED_TRACE(kind);
    Launch({});
    Start({.shots = 10, .grid = fmt::format("31 31 31 31 31 {} 31 31 31 31 31", kind)});
    FireAt({0, 100});
    ASSERT_TRUE(game().AdvanceUntil([] { return !FindComponents<EditPopNumber>().empty(); }, 2));
    EXPECT_EQ(Commondata.current_bull_number, shots_left);
    const float shown_at = Time::Now();
    ASSERT_TRUE(game().AdvanceUntil([] { return FindComponents<EditPopNumber>().empty(); }, 2));
    EXPECT_NEAR(Time::Now() - shown_at, popup_seconds, 0.05f);
    EXPECT_EQ(FindObject("ShootBallNumber")->Get<Label>()->text, std::to_string(shots_left));
    EXPECT_NE(level().next(), nullptr);
  }
}

}  // namespace
}  // namespace orbly
