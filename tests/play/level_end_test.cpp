/*
 * Plays whole levels to their end and checks what decides a win or a loss, which panel follows,
 * and what happens to hearts, coins, stars and the score. Start brings a level to its first turn,
 * while Open is used where the entrance itself or a failing load is under test. Tests fire at
 * fixed points and let game time run until a panel shows. The waits are part of the checks, so a
 * change to the game's timings can fail a test whose rule still holds. Two small tables at the end
 * check the star and cat lookups without a level.
 */
#include <algorithm>

#include "platform/scene/resources.h"
#include "play/board_scroll.h"
#include "play/level_ending.h"
#include "play/level_goal.h"
#include "play/main_board.h"
#include "screens/level/sprite_animation.h"
#include "support/ads.h"
#include "support/play_test.h"

namespace orbly {
namespace {

constexpr Vec2 kStraightUp{0, 100};
// The three bubbles hang in columns 4 to 6, right above the shooter. Tests fire at them without
// loading a colour, and so rely on the shooter taking the only colour on the board.
constexpr const char* kOneShotBoard = "- - - - 1 1 1";
// Nothing here matches a shot, so the board can't be cleared and the level can only run out.
constexpr const char* kStoneBoard = "31 31 31 31 31 31 31 31 31 31 31";

using LevelEndTest = PlayTest;

TEST_F(LevelEndTest, ClearingTheBoardWinsAndGivesTheHeartBack) {
  // How many bubbles are thrown after the win, counted by their sound.
  const std::pair<GameType, int> bonus_bubbles[] = {
      {GameType::kTimed, 10}, {GameType::kTopClearing, 19}, {GameType::kPressure, 11}};
  for (const auto& [type, bubbles] : bonus_bubbles) {
    SCOPED_TRACE(static_cast<int>(type));
    Launch({});
    Start({.type = type, .grid = kOneShotBoard});
    ShootAt(kStraightUp);
    // Hearts go from 5 to 4 with the attempt, and the win brings them back to 5.
    EXPECT_EQ(data().getHeartNumber(), 4);
    ASSERT_TRUE(Shows("PanelWin"));
    EXPECT_TRUE(Commondata.game_win_or_lose);
    EXPECT_EQ(data().getHeartNumber(), 5);
    EXPECT_EQ(data().getLevelNumber(), 7);
    EXPECT_TRUE(Commondata.dogcan_move);
    EXPECT_EQ(game().audio().TimesPlayed("bubble_hit3"), bubbles);
    EXPECT_TRUE(FindComponents<Bubble>().empty()) << "thrown bubbles are released below the screen";
  }
}

TEST_F(LevelEndTest, ATimedATopClearingAndAPressureLevelAreWonByAimingAndLostByNot) {
  const std::string board = "1 1 2 2 3 3 4 4 1 1 2\n3 3 4 4 1 1 2 2 3 3\n2 2 3 3 4 4 1 1 2 2 3";
  // The lowest bubble of the shooter's colour, or else the lowest of all.
  const auto aim = [] {
    // Cells come row by row from the top, so the last match is the lowest. At least one cell has
    // to be occupied, as back() needs an element.
    const BubbleGrid& grid = level().grid();
    Index target = grid.OccupiedCells().back();
    for (const Index cell : grid.OccupiedCells()) {
      if (grid.Get(cell)->type == level().shooter()->type) target = cell;
    }
    return level().board().CellPosition(target);
  };
  const std::pair<GameType, const char*> losses[] = {{GameType::kTimed, "PanelMoreTime"},
                                                     {GameType::kTopClearing, "PanelMoreShots"},
                                                     {GameType::kPressure, "PanelLose"}};
  for (const auto& [type, loss] : losses) {
    for (const bool aiming : {true, false}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(type) << (aiming ? " aimed" : " at the wall"));
      Launch({});
      // The target means seconds on the timed level, hence its own value.
      Start({.type = type, .shots = 25, .target = type == GameType::kTimed ? 60 : 8, .grid = board});
      // The limit of 100 keeps a level that never ends from hanging the test; normally the pause
      // or an empty shooter stops the loop.
      for (int shot = 0; shot < 100 && level().shooter() && !Commondata.game_is_pause; ++shot) {
        ShootAt(aiming ? Vec2(aim()) : Vec2(230, -200));
      }
      EXPECT_TRUE(Shows(aiming ? "PanelWin" : loss, 20));
    }
  }
}

TEST_F(LevelEndTest, ARoundBoardIsWonOnceItsCoreIsLeftAlone) {
  const std::pair<GameType, const char*> cores[] = {{GameType::kRotatingMonster, "53"},
                                                    {GameType::kEnergyCore, "50"}};
  for (const auto& [type, core] : cores) {
    SCOPED_TRACE(core);
    Launch({});
    // Row 4 holds two bubbles of colour 1 and then the core in column 5. The shot makes three,
    // they pop, and the core is all that is left.
    Start({.type = type, .grid = fmt::format("-\n-\n-\n-\n- - - 1 1 {}", core)});
    LoadColor(BubbleKind::Color1);
    ShootAtCell({4, 3});
    EXPECT_TRUE(Shows("PanelWin"));
    EXPECT_GE(game().audio().TimesPlayed("dropMonster"), 1);
  }
}

TEST_F(LevelEndTest, ClearingEnoughOfTheTopWinsAndDropsTheRestForPoints) {
  Start({.type = GameType::kTopClearing, .target = 3, .grid = "31 31 31 31 1 1 1 31 31 31 31"});
  // Eleven bubbles at 300 each.
  EXPECT_EQ(Commondata.max_Fraction, 11 * 300);
  Win();
  // The three bubbles and the shot pop for 80 each, and the eight that remain drop for 275 each.
  // That makes 2520 of 3300: past two thirds, 2200, so two stars.
  EXPECT_EQ(Commondata.current_Fraction, 4 * 80 + 8 * 275);
  EXPECT_EQ(Commondata.current_game_star, 2);
  EXPECT_EQ(Commondata.current_level_add_coin, 20);
  // The 20 coins of the win are still pending, so the balance hasn't moved yet.
  EXPECT_EQ(data().getCoinCountNumber(), 100) << "the map commits a first win";
  EXPECT_TRUE(FindComponents<Bubble>().empty());

  Choose("PanelWin/ButtonReplay");
  EXPECT_EQ(game().audio().TimesPlayed("gamebgclip1"), 2) << "the level's tune is back";
  WaitForTurn();
  Win();
  // A repeated win earns no coins. The first win's 20 were paid on the way through the replay, so
  // nothing is left to commit and the balance is 120.
  EXPECT_EQ(Commondata.current_level_add_coin, 0);
  EXPECT_EQ(data().CommitFirstWin(), 0);
  EXPECT_EQ(data().getCoinCountNumber(), 120)
      << "playing again from the win panel neither loses nor doubles it";
  EXPECT_EQ(data().getLevelStar(7), 2);
}

TEST_F(LevelEndTest, ACountedLevelAllowsExactlyItsShotsAndFiveMoreWhenBought) {
  Start({.type = GameType::kTopClearing, .shots = 3, .grid = kStoneBoard});
  // The bubble in the shooter has already been taken off the count of three.
  EXPECT_EQ(Commondata.current_bull_number, 2);
  const auto shoot_until_spent = [&] {
    // The limit lies above the three or five shots expected, so that a level granting too many
    // shows up in the shot number.
    for (int shot = 0; shot < 9 && level().shooter(); ++shot) {
      // Each shot gets a new colour, 1 to 8 over the eight shots of this test, so the bubbles that
      // pile up never make three.
      LoadColor(KindOf(1 + data().getShootNumber() % 8));
      ShootAt(kStraightUp);
    }
    EXPECT_TRUE(game().AdvanceUntil([] { return Commondata.game_is_pause; }, 2));
  };
  shoot_until_spent();
  EXPECT_EQ(data().getShootNumber(), 3);
  EXPECT_TRUE(Shows("PanelMoreShots"));

  Choose("ButtonBuy");
  shoot_until_spent();
  // The three shots of the level and the five bought.
  EXPECT_EQ(data().getShootNumber(), 8);
  Choose("PanelMoreShots/ButtonClose");
  EXPECT_TRUE(Shows("PanelLose"));
  EXPECT_EQ(data().getHeartNumber(), 4);
  EXPECT_EQ(data().getLevelNumber(), 0);
}

TEST_F(LevelEndTest, TheClockRunsFromTheFirstShotAndBoughtTimeStartsItOver) {
  Start({.type = GameType::kTimed, .target = 3, .grid = kStoneBoard});
  game().Advance(5);
  EXPECT_EQ(Commondata.current_game_time, 0);
  FireAt(kStraightUp);
  // Together the two waits bracket the limit of 3 s: nothing after 2.8 s, the panel by 3.5 s.
  EXPECT_FALSE(Shows("PanelMoreTime", 2.8f));
  EXPECT_TRUE(Shows("PanelMoreTime", 0.7f));
  EXPECT_EQ(game().audio().TimesPlayed("timeover"), 1);

  level().goal().resetbuyTimeData();
  // What counts is the time left, target minus elapsed, and not either number alone.
  EXPECT_EQ(Commondata.current_target_quliity - Commondata.current_game_time, 20);
}

TEST_F(LevelEndTest, ThePressureBoardSinksFromTheFirstShotUntilItCrossesTheLine) {
  Start({.type = GameType::kPressure, .grid = kStoneBoard});
  const float top = level().bounds().top();
  game().Advance(2);
  EXPECT_EQ(level().bounds().top(), top);
  FireAt(kStraightUp);
  game().Advance(10);
  // The board sinks by 5 units a second.
  EXPECT_NEAR(level().bounds().top(), top - 50, 0.5f);
  EXPECT_EQ(game().audio().TimesPlayed("pressAlert"), 0);

  ASSERT_TRUE(game().AdvanceUntil([] { return level().iswinorlose(); }, 120));
  // A bubble's position is its centre, so the radius is taken off to get the edge that crosses the
  // line.
  const float lowest_edge =
      level().grid().Get(level().grid().OccupiedCells().back())->position().y - G::radius;
  EXPECT_NEAR(lowest_edge, -165, 0.3f);
  EXPECT_GT(game().audio().TimesPlayed("pressAlert"), 3);
  EXPECT_TRUE(Shows("PanelLose"));
}

TEST_F(LevelEndTest, ThePressureCeilingWaitsUnderTheHudForTheRisingBoardAndThenSinksWithIt) {
  // Open returns while the board is still rising, which is what the loop below has to watch.
  Open({.type = GameType::kPressure, .grid = kStoneBoard});
  const SceneObject& ceiling = *FindObject("TopParent(Clone)");
  const SceneObject& board = level().scroll().ball_parent();
  float lowest_board = board.Position().y;
  for (int frame = 0; frame < 1000 && !level().scroll().ball_is_move(); ++frame) {
    // While the board is below the HUD the ceiling waits at the top edge; once the board is
    // higher, the ceiling goes with it.
    ASSERT_NEAR(ceiling.Position().y, std::max(board.Position().y, TopEdgeFor(show_rows)), 0.01f);
    lowest_board = std::min(lowest_board, board.Position().y);
    game().Step();
  }
  // Shows that the loop did see the waiting ceiling, and not just a board already in place.
  EXPECT_LT(lowest_board, -400) << "the board rose from below the screen";
  WaitForTurn();
  FireAt(kStraightUp);
  game().Advance(10);
  EXPECT_LT(board.Position().y, TopEdgeFor(show_rows) - 40);
  // After the first shot the top edge no longer holds the ceiling back: both are more than 40
  // below it and still level.
  EXPECT_NEAR(ceiling.Position().y, board.Position().y, 0.01f);
}

TEST_F(LevelEndTest, ClearingRowsBringsAPressureBoardDownToTwoRowsAboveItsRest) {
  std::string grid;
  // Ten rows that stay, with six rows of colour 1 below them. One shot pops all six, which leaves
  // row 9 as the lowest.
  for (int row = 0; row < 16; ++row) grid += row < 10 ? "- - - - 31 31\n" : "- - - - 1 1\n";
  Start({.type = GameType::kPressure, .grid = grid});
  ShootAt(kStraightUp);
  game().Advance(0.4f);
  const Vec3 lowest = level().grid().Get(9, 5)->position();
  EXPECT_NEAR(lowest.y, G::radius + 2 * kRowPitch - 2, 0.5f);
  // The bounds have to move together with the bubbles, or the cell positions worked out from them
  // would miss the bubbles on screen.
  EXPECT_NEAR(lowest.y, Misc::IndexToPosition(level().bounds(), {9, 5}, 0).y, 0.01f);
}

TEST_F(LevelEndTest, OnlyTheFirstLossShowsAnInterstitialBeforeItsPanel) {
  StartAds(game());
  Start({.shots = 1, .grid = kStoneBoard});
  // An ASSERT in here leaves the lambda alone; the test itself goes on to its next check.
  const auto lose = [&] {
    ShootAt(kStraightUp);
    ASSERT_TRUE(Shows("PanelMoreShots"));
    Choose("PanelMoreShots/ButtonClose");
  };
  lose();
  ASSERT_TRUE(IsTestAdUp());
  // The panel is held back for as long as the ad is up.
  EXPECT_FALSE(Shows("PanelLose", 1));
  ASSERT_TRUE(WatchTestAd(game()));
  ASSERT_TRUE(Shows("PanelLose", 1));

  Choose("PanelLose/ButtonRetry");
  WaitForTurn();
  lose();
  EXPECT_FALSE(IsTestAdUp());
  EXPECT_TRUE(Shows("PanelLose", 1));
}

TEST_F(LevelEndTest, AMonsterDropLevelWithAnEmptyBoardStillRunsOutOfShots) {
  Start({.type = GameType::kMonsterDrop, .shots = 2, .target = 1, .grid = kOneShotBoard});
  ShootAt(kStraightUp);
  // Clearing the board doesn't win this type, as its target is a monster, so the second shot has
  // to use up the count.
  ASSERT_EQ(level().grid().Count(), 0);
  ShootAt(kStraightUp);
  EXPECT_TRUE(Shows("PanelMoreShots"));
}

TEST_F(LevelEndTest, AReloadAtAnyMomentLeavesNothingOfTheLastAttempt) {
  // In flight, among the pops, during the bonus bubbles, during the fireworks.
  for (const float moment : {0.1f, 0.6f, 5.5f, 11.f}) {
    SCOPED_TRACE(moment);
    Launch({});
    Start({.type = GameType::kTopClearing, .target = 3, .grid = "31 31 31 31 1 1 1 31 31 31 31"});
    // FireAt doesn't wait for the landing, so the shortest moment finds the shot still in the air.
    FireAt(kStraightUp);
    game().Advance(moment);
    level().LoadNextLevel();
    // Counted after the reload, so that any firework still to come from the old attempt would
    // raise it.
    const int fireworks = game().audio().TimesPlayed("winflower");
    game().Advance(15);

    // Eleven on the board, plus the one in the shooter and the one behind it.
    EXPECT_EQ(FindComponents<Bubble>().size(), 11u + 2);
    EXPECT_EQ(level().grid().Count(), 11);
    EXPECT_EQ(Commondata.current_Fraction, 0);
    EXPECT_EQ(Commondata.current_bull_number, 19);
    EXPECT_EQ(game().audio().TimesPlayed("winflower"), fireworks);
    // Even a reload in the middle of the win's bonus leaves no win recorded.
    EXPECT_EQ(data().getLevelNumber(), 0);
    Win();
    // Five hearts, less one for the abandoned attempt and one for this one, plus the one that the
    // win gives back.
    EXPECT_EQ(data().getHeartNumber(), 4) << "each attempt costs a heart";
  }
}

TEST_F(LevelEndTest, ALevelThatCannotLoadStopsAtAPanel) {
  // One grid has a cell that can't be read; the other level has a type outside those in play.
  const TestLevel broken[] = {{.grid = "1 x"}, {.type = static_cast<GameType>(9), .grid = kStoneBoard}};
  for (const TestLevel& level : broken) {
    SCOPED_TRACE(level.grid);
    Launch({});
    Commondata.current_game_type = GameType::kTimed;  // as the level played before left it
    Open(level);
    game().Advance(6);
    EXPECT_FALSE(GameDriver::FindShown("ContainerUp/Clock")) << "the top bar shows no goal";
    EXPECT_FALSE(GameDriver::FindShown("ContainerUp/Target"));
    EXPECT_TRUE(GameDriver::FindShown("ShootBallNumber")) << "in place of the endless shots of a timed level";
    FireAt(kStraightUp);
    EXPECT_TRUE(Commondata.game_is_pause);
    // The shot has no effect, and a level that never started costs no heart.
    EXPECT_EQ(data().getHeartNumber(), 5);
    ASSERT_TRUE(game().TapNamed("PanelLoadFailure/ButtonMap"));
    EXPECT_TRUE(game().AdvanceUntil([] { return ActiveSceneName() == "MainMenuScene"; }, 5));
  }
}

TEST_F(LevelEndTest, SwitchingTheMusicOnAgainKeepsOneBackground) {
  Start({.grid = kStoneBoard});
  level().playBgAndMusic();
  game().Step();
  EXPECT_EQ(FindObject("game_bg")->children().size(), 1u);
}

TEST_F(LevelEndTest, TheMaximumScoreIsPricedPerBubbleByLevelAndMode) {
  const std::string forty =
      "31 31 31 31 31 31 31 31 31 31 31\n31 31 31 31 31 31 31 31 31 31\n"
      "31 31 31 31 31 31 31 31 31 31 31\n31 31 31 31 31 31 31 31";
  // For 40 bubbles that is 300 each on level 9, and on level 10 it is 500 when timed and 350 when
  // clearing the top.
  const std::tuple<int, GameType, float> cases[] = {
      {9, GameType::kTimed, 12000}, {10, GameType::kTimed, 20000}, {10, GameType::kTopClearing, 14000}};
  for (const auto& [number, type, most] : cases) {
    Launch({});
    Open({.type = type, .grid = forty, .number = number});
    EXPECT_EQ(Commondata.max_Fraction, most) << number;
  }
}

TEST(LevelResult, StarsComeAtExactThirds) {
  const std::pair<float, int> cases[] = {{99, 0}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}};
  for (const auto& [score, stars] : cases) EXPECT_EQ(StarsFor(score, 300), stars) << score;
}

TEST(ShootingCat, IsTheLastOneThatTheLevelHasReached) {
  // The steps are uneven: level 10 brings cat 1, yet 410 still has cat 40 and 411 has the next, so
  // dividing by ten wouldn't do.
  const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {410, 40}, {411, 41}, {500, 45}};
  for (const auto& [level, cat] : cases) EXPECT_EQ(Sprite_Animation::CatOfLevel(level), cat) << level;
}

}  // namespace
}  // namespace orbly
