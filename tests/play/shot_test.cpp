/*
 * Plays shots on small levels drawn as text and checks what they do to the board, score, queue and
 * stock. A test starts a level, loads or swaps the shooter's bubble where its colour matters,
 * fires, and looks at the grid once the shot has landed. FireAt leaves the shot in flight, so a
 * test can watch or bend its path and must then wait for the next turn itself. Score, combo and
 * shots left sit in the shared Commondata.
 */
#include <algorithm>

#include "model/game_data_manager.h"
#include "platform/storage/prefs.h"
#include "play/aim.h"
#include "play/board_scroll.h"
#include "play/level_backdrop.h"
#include "play/main_board.h"
#include "play/shooter_queue.h"
#include "support/play_test.h"

namespace orbly {
namespace {

using enum BubbleKind;
using ShotTest = PlayTest;

constexpr Vec2 kStraightUp{0, 100};

// Each row gets its own line break, so a further row can be appended directly: Rows(4, "-") + "1"
// puts the 1 in row 4.
std::string Rows(int count, std::string_view row) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += std::string(row) + "\n";
  return rows;
}

int ShownDots() {
  int shown = 0;
  const SceneObject* dots = GameDriver::FindShown("lineMesh");
  if (!dots) return 0;
  for (const SceneObject* dot : dots->children()) shown += dot->components().front()->IsEnabled();
  return shown;
}

TEST_F(ShotTest, FiveChainsInARowScoreByTheComboAndEarnAFreeReward) {
  Start({.grid = "31 31 31 31 31 31 31 31 31 31 31\n"
                 "  1  -  1  -  1  -  1  -  1  -\n"
                 "-  1  -  1  -  1  -  1  -  1  -"});
  // The ones hang in five separate pairs, such as (1, 4) with (2, 5), so each shot pops three
  // bubbles. The price of a bubble is expected to climb through 80, 100, 120 and 140, with bonuses
  // from the second shot on, and the fifth shot to pay 60 a bubble and no bonus.
  const std::pair<int, float> shots[] = {
      {5, 3 * 80}, {3, 3 * 100 + 200}, {7, 3 * 120 + 300}, {1, 3 * 140 + 400}, {9, 3 * 60}};
  float score = 0;
  for (const auto& [col, gain] : shots) {
    ShootAtCell({2, col});
    ASSERT_EQ(Commondata.current_Fraction, score += gain) << col;
  }
  EXPECT_EQ(level().grid().Count(), 11);
  ASSERT_EQ(level().shooter()->type, BombReward);

  const int shots_left = Commondata.current_bull_number;
  ShootAt(kStraightUp);
  EXPECT_EQ(Commondata.current_bull_number, shots_left);
  EXPECT_LT(level().grid().Count(), 11);
}

TEST_F(ShotTest, NothingIsFiredBeforeTheBoardHasRisenOrFromBelowTheLauncher) {
  Open({.grid = "1 2 3"});
  game().Advance(4.2f);
  FireAt(kStraightUp);
  EXPECT_FALSE(level().costCoin());
  WaitForTurn();
  EXPECT_NEAR(level().board().CellPosition({8, 0}).y, G::radius, 0.01f)
      << "a short board is placed as if it had 8 rows";

  game().Press(game().DesignToScreen(kStraightUp));
  EXPECT_GT(ShownDots(), 10);
  game().DragTo(game().DesignToScreen({30, -240}));
  EXPECT_EQ(ShownDots(), 0);
  game().Release();
  EXPECT_FALSE(level().costCoin());
}

TEST_F(ShotTest, AShotFollowsTheGuideLineOffTheWallEvenWhenFiredAtOnce) {
  Start({.grid = "1"});
  ShootAt(kStraightUp);
  EXPECT_EQ(KindAt({0, 5}), Color1) << "an empty column stops the shot in the top row";

  game().Press(game().DesignToScreen({230, -205}));
  EXPECT_EQ(level().aim().shootingAngle(), 15);
  const std::vector<Vec2> line = level().aim().TraceGuideLine();
  ASSERT_EQ(line.size(), 1u + 9 + 7) << "nine steps to the wall, seven from it";
  // Index 0 is the launch point and 1 to 9 are the steps towards the wall, so index 10 is the
  // first of the last seven points, where the line turns back.
  EXPECT_EQ(line[10].x, 210);
  game().Release();
  // The shot must stand on a point of the line in each of the 12 frames, starting before the first
  // step. The single rebound sound afterwards shows that the wall was reached within them.
  for (int frame = 0; frame < 12; ++frame) {
    const Vec2 shot(level().shooter()->position());
    ASSERT_TRUE(std::ranges::any_of(line, [&](Vec2 point) { return glm::distance(point, shot) < 0.01f; }));
    game().Step();
  }
  EXPECT_EQ(game().audio().TimesPlayed("reboundClip"), 1);
}

TEST_F(ShotTest, AShotThatCannotLandIsLostWithTheComboAndTheNextOneLoads) {
  // Needs a shot in flight. The combo is set to 2 by hand so that the 0 read later proves a reset
  // and not a value that was 0 all along.
  const auto expect_lost = [&] {
    const int bubbles = level().grid().Count();
    Commondata.Combo_number = 2;
    WaitForTurn();
    EXPECT_EQ(level().grid().Count(), bubbles);
    EXPECT_EQ(Commondata.Combo_number, 0);
    EXPECT_NE(level().queue().shooter(), nullptr);
  };
  Start({.grid = Rows(20, "1")});
  FireAt(kStraightUp);
  expect_lost();  // Up through a deep board.
  for (const Vec2 direction : {Vec2(0, 0), Vec2(1, 0), Vec2(0, -1)}) {
    FireAt(kStraightUp);
    level().steering()._dx = direction.x;
    level().steering()._dy = direction.y;
    expect_lost();
  }
}

TEST_F(ShotTest, AShotPastARoundBoardComesBackFromItsCeilingAndIsLostBelow) {
  const std::pair<GameType, float> ceilings[] = {{GameType::kRotatingMonster, 286.9f},
                                                 {GameType::kEnergyCore, 340}};
  for (const auto& [type, ceiling] : ceilings) {
    Start({.type = type, .grid = Rows(4, "-") + "- - - - 1 31 1"});
    FireAt({60, 0});
    float highest = 0;
    ASSERT_TRUE(game().AdvanceUntil(
        [&] {
          highest = std::max(highest, level().shooter()->position().y);
          return !level().fired();
        },
        1.5f));
    EXPECT_NEAR(highest, ceiling, G::bubbleSpeed);
    EXPECT_EQ(level().grid().Count(), 3);
  }
}

TEST_F(ShotTest, TheBoardScrollsAsRowsGoAndParkedShotsStandOnTheirCells) {
  Start({.grid = Rows(12, "- - - - 31 31") + Rows(3, "- - - - 1 1")});
  // The lowest occupied row rests at y = G::radius: row 14 before the shot, and row 11 once the
  // six ones in rows 12 to 14 are gone.
  EXPECT_NEAR(level().grid().Get(14, 5)->position().y, G::radius, 0.01f);
  FireAt(kStraightUp);
  ASSERT_TRUE(game().AdvanceUntil([] { return !level().fired(); }));
  EXPECT_FALSE(level().scroll().ball_is_move());
  WaitForTurn();
  EXPECT_NEAR(level().grid().Get(11, 5)->position().y, G::radius, 0.01f);

  for (const float x : {0.f, 5.f, -5.f, -20.f, 12.f, -30.f}) {
    // 24 stones are left, so the codes run from 1 + 24 % 8 = 1 to 1 + 29 % 8 = 6. No two shots
    // share a colour, nothing pops, and the count ends at 30.
    LoadColor(KindOf(1 + level().grid().Count() % 8));
    ShootAt({x, 0});
  }
  game().Advance(1);
  EXPECT_EQ(level().grid().Count(), 30);
  for (const Index cell : level().grid().OccupiedCells()) {
    const Vec3 place = Misc::IndexToPosition(level().bounds(), cell, -1);
    EXPECT_LT(glm::distance(level().grid().Get(cell)->position(), place), 0.01f);
  }
}

TEST_F(ShotTest, TheQueueSwapsAndOnlyOffersColoursThatAreLeft) {
  Start({.grid = "2 - - - - 1 1"});
  LoadColor(Color2);
  level().next()->type = Color1;
  level().queue().ExchangeBull();
  ASSERT_EQ(level().shooter()->type, Color1);
  EXPECT_EQ(GameDataManager::Instance()->getExchangeNumber(), 1);

  // Both queued bubbles are now Color1, and the shot removes the last of that colour from the
  // board. The bubble that moves up and the one behind it must both turn out Color2.
  level().next()->type = Color1;
  ShootAtCell({0, 5});
  EXPECT_EQ(level().shooter()->type, Color2);
  EXPECT_EQ(level().next()->type, Color2);
}

TEST_F(ShotTest, TheFirstQueueOfLevelOneBringsTheHintedColourAndTenShotsLeftAreAnnounced) {
  Start({.type = GameType::kTopClearing, .shots = 11, .grid = "1 1 1 3 3 3 2 2 2 2 2", .number = 1});
  EXPECT_EQ(level().shooter()->type, Color3);
  EXPECT_EQ(Commondata.current_bull_number, 10);
  EXPECT_EQ(game().audio().TimesPlayed("reciprocal_tenball"), 1);
  EXPECT_EQ(Prefs::Get().GetInt(G::guide_shooter), 1) << "the hint is given once in the game's life";
}

TEST_F(ShotTest, ABoosterCanBePutBackAndIsPaidForOnlyWhenFired) {
  GameDataManager& data = *GameDataManager::Instance();
  data.setCleanBall(2);
  Start({.grid = "2 2 2 2 2 2 2 2 2 2 2"});
  ShooterQueue& queue = level().queue();
  // These three exchanges end with the plain bubble back in the shooter; the fourth, below, loads
  // the booster that is fired. The stock stays at 2 until then.
  queue.ExchangeShootBull(CleanBooster);
  queue.ExchangeColorBull(ColorBooster);
  queue.ExchangeShootBull(CleanBooster);
  EXPECT_EQ(level().shooter()->type, Color2);

  queue.ExchangeShootBull(CleanBooster);
  EXPECT_EQ(data.getNumCleanBull(), 2);
  ShootAt(kStraightUp);
  EXPECT_EQ(data.getNumCleanBull(), 1);
  EXPECT_EQ(data.getCleanNumber(), 1);
  EXPECT_EQ(Commondata.current_bull_number, 19);
}

TEST_F(ShotTest, BoostersAndRewardsActWhereTheyLand) {
  // Four rows of stones, and a gap under them in the middle of a fifth row: a shot straight up lands in (4,
  // 5).
  const std::string stones = Rows(2, "31 31 31 31 31 31 31 31 31 31 31\n31 31 31 31 31 31 31 31 31 31");
  const auto empty_in_column = [](int rows) {
    int empty = 0;
    for (int row = 0; row < rows; ++row) empty += KindAt({row, 5}) == None;
    return empty;
  };

  Start({.grid = stones + "3 3 3 3 - - - 3 3 3 3"});
  LoadColor(CleanBooster);
  ShootAt(kStraightUp);
  EXPECT_EQ(empty_in_column(5), 5) << "the strip above the booster is cleared";
  EXPECT_EQ(KindAt({3, 3}), InertStone);

  Launch({});
  Start({.grid = stones + "3 3 3 3 - - - 3 3 3 3"});
  LoadColor(LineReward);
  ShootAt(kStraightUp);
  for (int col = 0; col < 11; ++col) EXPECT_EQ(KindAt({4, col}), None) << col;
  EXPECT_EQ(level().grid().Count(), 42);

  Launch({});
  Start({.grid = stones + "3 3 3 3 - - - 3 3 3 3"});
  LoadColor(BombReward);
  ShootAt(kStraightUp);
  // The bomb lands in (4, 5) and reaches two cells up and to the side: rows 2 to 4 of the column
  // go, (4, 3) goes and (4, 2) stays.
  EXPECT_EQ(empty_in_column(5), 3) << "two rows up and the bomb's own";
  EXPECT_EQ(KindAt({4, 2}), Color3) << "three cells away";
  EXPECT_EQ(KindAt({4, 3}), None);

  Launch({});
  Start({.grid = stones + "2 2 2 2 2 - - 4 4 4 4"});
  LoadColor(ColorBooster);
  ShootAt(kStraightUp);
  // The shot touches the twos and the stones above it; the fours, across the gap, fall because the
  // stones they hung from are gone.
  EXPECT_EQ(level().grid().Count(), 0) << "every group that it touches, stones too, and what hung from them";
}

TEST_F(ShotTest, GiftsEndUpInTheShooter) {
  Open({.grid = "2 3"});
  level().AdsReward = true;
  game().Advance(5);
  EXPECT_EQ(level().shooter()->type, CleanBooster);
  EXPECT_EQ(GameDataManager::Instance()->getNumCleanBull(), 1);

  level().LoadNextLevel();
  level().queue().RewardSpecialBall();
  WaitForTurn();
  EXPECT_EQ(level().shooter()->type, BombReward);
  // A bubble left over from the first level, or from a shooter that the reward replaced, would
  // raise the count above 4.
  EXPECT_EQ(FindComponents<Bubble>().size(), 4u) << "the board's two and the queue's two";
}

TEST(LevelBackdrop, BackgroundAndTuneFollowTheLevel) {
  const std::pair<int, LevelBackdrop> cases[] = {{0, {1, 1}},   {11, {1, 1}},   {12, {3, 3}}, {224, {6, 3}},
                                                 {239, {6, 5}}, {500, {14, 5}}, {501, {1, 1}}};
  for (const auto& [level, backdrop] : cases) EXPECT_EQ(BackdropOf(level), backdrop) << level;
}

}  // namespace
}  // namespace orbly
