/*
 * Builds small boards around a special piece and checks what it does to a shot or to nearby
 * bubbles. The shot tests load a colour, fire at a computed point and watch the steering of the
 * shot or the counts after it. The plank, cloud and launcher tests skip the shot and call the
 * piece's own entry points. Several then remove a target or repeat a trigger halfway, and let time
 * pass to see that the board ends up consistent. Cells are written as row and column, counted from
 * 0.
 */
#include "pieces/clouds.h"
#include "pieces/launchers.h"
#include "pieces/reflectors.h"
#include "platform/physics/collider_2d.h"
#include "play/main_board.h"

#include <fmt/format.h>

#include <cmath>
#include "support/play_test.h"

namespace orbly {
namespace {

using enum BubbleKind;
using PiecesTest = PlayTest;

// A full top row for the pieces below to hang from. It ends in a line break, so further rows can
// be appended directly.
const std::string kHoldingRow = "31 31 31 31 31 31 31 31 31 31 31\n";

/// Holds a piece in (4, 5) from the cell up-right of it, or up-left of it.
const std::string kHeldFromTheRight = kHoldingRow +
                                      "  -  -  -  -  - 31  -  -  -  -\n"
                                      "-  -  -  -  -  - 31  -  -  -  -\n"
                                      "  -  -  -  -  - 31  -  -  -  -\n";
// The chain runs through (1, 4), (2, 4) and (3, 4). Odd rows are shifted half a cell to the right,
// which puts (3, 4) up-left of (4, 5).
const std::string kHeldFromTheLeft = kHoldingRow +
                                     "  -  -  -  - 31  -  -  -  -  -\n"
                                     "-  -  -  - 31  -  -  -  -  -  -\n"
                                     "  -  -  -  - 31  -  -  -  -  -\n";

// The direction that the steering holds at this moment. The tests poll it to notice when a piece
// has turned the shot.
Vec2 Heading() {
  const ShotSteering& steering = BubbleManager::Find()->steering();
  return {steering._dx, steering._dy};
}

// The angle lies between -180 and 180, with (0, 1) giving 90. Two directions close to each other
// on either side of 180 would differ by nearly 360, so compare only headings away from that edge.
float Degrees(Vec2 direction) {
  return glm::degrees(std::atan2(direction.y, direction.x));
}

TEST_F(PiecesTest, AReflectorMirrorsTheShotAlongTheLineThatItsPictureDraws) {
  // Angles 0 and 180 describe the same line, but the aim point moves along it in opposite
  // directions: 48 to the right of the cell for code 47, 48 to the left for 206. In the four rows
  // with length 48 the holding chain stands on the other side from the aim.
  const struct {
    int code;
    float degrees;  ///< The line along which the piece lies, from its cell.
    const std::string& board;
    float length;  ///< How far along it the shot is aimed.
  } reflectors[] = {
      {69, 120, kHeldFromTheLeft, G::radius}, {71, 60, kHeldFromTheRight, G::radius},
      {47, 0, kHeldFromTheLeft, 48},          {206, 180, kHeldFromTheRight, 48},
      {207, 120, kHeldFromTheRight, 48},      {208, 60, kHeldFromTheLeft, 48},
  };
  for (const auto& [code, degrees, board, length] : reflectors) {
    SCOPED_TRACE(code);
    Launch({});
    Start({.grid = board + fmt::format("-  -  -  -  - {}\n", code)});
    const float line = glm::radians(degrees);
    const Vec3 aim = level().board().CellPosition({4, 5}) + length * Vec3(std::cos(line), std::sin(line), 0);
    LoadColor(Color1);
    FireAt(Vec2(aim));
    const Vec2 incoming = Heading();
    // The first change of heading is taken for the reflection, so the path to the piece must meet
    // nothing else that turns the shot.
    ASSERT_TRUE(game().AdvanceUntil([&] { return Heading() != incoming; }, 3));
    // The line's direction turned by 90 degrees, already of length 1 as glm::reflect needs. For a
    // line at 0 degrees it is (0, 1), so a heading of (0.6, 0.8) is expected to leave as (0.6,
    // -0.8). The opposite normal would give the same result.
    const Vec2 normal(-std::sin(line), std::cos(line));
    const Vec2 promised = glm::reflect(incoming, normal);
    EXPECT_NEAR(Degrees(Heading()), Degrees(promised), 6) << "from " << Degrees(incoming);
  }
}

TEST_F(PiecesTest, AnEnergyTrackCatchesTheShotAtItsLowerCellAndThrowsItUpItsOwnWay) {
  const struct {
    std::string board;
    Index mouth;
    // The sideways part of the heading after the throw: positive is to the right for codes 73 to
    // 75, negative to the left for 76 to 78.
    float throw_x;
  } tracks[] = {
      {kHoldingRow + "  -  -  - 31 31  -  -  -  -  -\n"
                     "-  -  -  -  73 -  -  -  -  -  -\n"
                     "  -  -  - 74  -  -  -  -  -  -\n"
                     "-  -  -  -  75 -  -  -  -  -  -\n",
       {4, 4},
       0.5f},
      {kHoldingRow + "  -  -  -  -  - 31 31  -  -  -\n"
                     "-  -  -  -  -  - 76  -  -  -  -\n"
                     "  -  -  -  -  -  - 77  -  -  -\n"
                     "-  -  -  -  -  - 78  -  -  -  -\n",
       {4, 6},
       -0.5f},
  };
  for (const auto& [board, mouth, throw_x] : tracks) {
    SCOPED_TRACE(throw_x);
    Launch({});
    Start({.grid = board});
    LoadColor(Color1);
    FireAt(Vec2(level().board().CellPosition(mouth)));
    // Exact comparison works because the throw sets a fixed heading, (0.5, 0.7) or (-0.5, 0.7),
    // that does not depend on the angle at which the shot came in.
    EXPECT_TRUE(game().AdvanceUntil([&, throw_x = throw_x] { return Heading() == Vec2(throw_x, 0.7f); }, 3));
  }
}

TEST_F(PiecesTest, ALaserBeamDestroysTheShotEndsTheStreakAndLoadsTheNextShot) {
  Start({.grid = kHoldingRow + "  -  - 31  -  -  - 31  -  -  -\n"
                               "-  -  - 31  -  -  - 31  -  -  -\n"
                               "  -  - 91  -  -  - 92  -  -  -\n"});
  const int bubbles = level().grid().Count();
  const int shots = Commondata.current_bull_number;
  // Set by hand, so that the fall to 0 can be seen without first playing a streak.
  Commondata.Combo_number = 2;
  LoadColor(Color1);
  // Codes 91 and 92 stand in columns 2 and 6 of row 3, and this shot goes up between them.
  ShootAt({0, 100});
  EXPECT_EQ(level().grid().Count(), bubbles) << "the shot lands nowhere";
  EXPECT_EQ(Commondata.Combo_number, 0);
  EXPECT_EQ(Commondata.current_bull_number, shots - 1) << "the lost shot counts once";
  EXPECT_NE(level().shooter(), nullptr);
}

TEST_F(PiecesTest, APlankPopsTheBubbleThatTouchesItAndEmptiesOnlyThatBubblesCell) {
  Start({.grid = kHoldingRow + " -  -  - 47  1  -  -  2  -  -\n"});
  MainBoard& board = level().board();
  ShcemeCollider& plank = *board.At({1, 3})->object().GetInChildren<ShcemeCollider>();
  // Hands the plank a contact directly, without moving anything through the physics. The bubble
  // may have no circle collider yet, so one is added when needed.
  const auto touch = [&](Bubble& bubble) {
    auto& collider = bubble.object().GetOrAdd<CircleCollider2D>();
    plank.OnContactBegin({*plank.object().Get<Collider2D>(), collider, Vec2(bubble.position()), Vec2(1, 0)});
  };

  // A loose bubble that still carries the cell of the one that stands there now.
  const Ref<Bubble> loose = level().GetOneBubbleAtPosition(board.CellPosition({1, 7}), Color2);
  loose->SetGrid(1, 7);
  touch(*loose);
  // The plank must compare the bubble itself and not just its cell number, or the bubble standing
  // in (1, 7) would be removed in place of the loose one.
  EXPECT_EQ(KindAt({1, 7}), Color2);

  touch(*board.At({1, 4}));
  EXPECT_EQ(KindAt({1, 4}), None);
  game().Advance(1);
  EXPECT_EQ(KindAt({1, 7}), Color2);
  EXPECT_EQ(loose, nullptr) << "it has popped";
}

TEST_F(PiecesTest, ACloudTriggeredTwiceUncoversItsBubbleOnce) {
  Start({.grid = kHoldingRow + " -  -  - 63  1  2  -  -  -  -\n"});
  MainBoard& board = level().board();
  CheckMoveCloud(board, {1, 3});
  game().Advance(0.2f);
  // Comes 0.2 s after the first trigger, while the cloud is still on its way. With two colour
  // bubbles in the row, a second hop would have somewhere to go.
  CheckMoveCloud(board, {1, 3});
  game().Advance(2);
  EXPECT_EQ(KindAt({1, 3}), Color3);
  int covered = 0;
  // Adds 1 for a covered cell and 0 for another, so the sum is the number of clouds on the board.
  for (const Index cell : board.grid().OccupiedCells()) covered += IsCloudCovered(board.KindAt(cell));
  EXPECT_EQ(covered, 1) << "the cloud has hopped to one bubble";
}

TEST_F(PiecesTest, ACloudWhoseTargetGoesWhileItHopsEndsQuietly) {
  Start({.grid = kHoldingRow + " -  -  - 63  1  -  -  -  -  -\n"});
  MainBoard& board = level().board();
  // Taken before the trigger, while the bubble in (1, 3) still leads to its cloud. The reference
  // reads as null once the object is gone, which the last check uses.
  const Ref<SceneObject> cloud = board.At({1, 3})->moveColudCh;
  ASSERT_NE(cloud, nullptr);
  CheckMoveCloud(board, {1, 3});
  game().Advance(0.7f);
  ASSERT_EQ(KindAt({1, 4}), CloudCoveredFirst) << "the only colour bubble is the target";
  // At 0.7 s the target already has its covered kind though the hop is not over, so this removes
  // it from under the arriving cloud.
  board.RemoveBubbles({{1, 4}}, RemoveType::OtherRemoval);
  game().Advance(2);
  EXPECT_EQ(KindAt({1, 3}), Color3);
  EXPECT_EQ(KindAt({1, 4}), None);
  EXPECT_EQ(cloud, nullptr) << "the cloud blows away with its bubble";
}

TEST_F(PiecesTest, ALauncherGiftWhoseBubbleGoesOnTheWayEndsQuietly) {
  // Both rounds use the same board: code 98 in (1, 3) sends a Bomb, and code 210 in (1, 9) sends a
  // Splash.
  for (const int launcher_code : {98, 210}) {
    SCOPED_TRACE(launcher_code);
    Launch({});
    Start({.grid = kHoldingRow + " -  -  - 98  -  -  -  -  - 210\n"
                                 "-  -  - 97 99  -  -  -  -  -  -\n"
                                 "  -  -  -  -  1  -  -  -  -  -\n"});
    MainBoard& board = level().board();
    const Index launcher_cell = launcher_code == 98 ? Index{1, 3} : Index{1, 9};
    auto& launcher = *board.At(launcher_cell)->object().Get<Launcher>();
    // After the fourth step the gift is on its way and its target in (3, 4) has changed kind.
    for (int step = 0; step < 4; ++step) launcher.Step();
    const BubbleKind gift = launcher_code == 98 ? Bomb : Splash;
    ASSERT_EQ(KindAt({3, 4}), gift) << "the only colour bubble takes the gift's kind at once";
    board.Erase({3, 4});
    game().Advance(2);
    EXPECT_EQ(KindAt({3, 4}), None);
    // The whole board is searched, because a gift that lost its target must not settle in another
    // cell either.
    for (const Index cell : board.grid().OccupiedCells()) EXPECT_NE(board.KindAt(cell), gift);
  }
}

}  // namespace
}  // namespace orbly
