/*
 * Exercises wheels on a hub, boxes on hinge chains and a main board that turns. Most tests draw
 * both boards as text, fetch the sub-board through Lowest(), then shoot, remove a hinge or wait,
 * and compare bubbles with their cells, the hinges or the edges of the screen. A sub-board can
 * vanish while a test runs, so a Ref held across shots is compared with nullptr to learn whether
 * it is still there. Tests that go through several levels call Launch before each Start.
 */
#include "boards/move_rotate_control.h"
#include "pieces/clouds.h"
#include "play/main_board.h"
#include "play/shooter_queue.h"
#include "support/board_text.h"
#include "support/play_test.h"

#include <fmt/format.h>

namespace orbly {
namespace {

using enum BubbleKind;
using SubBoardTest = PlayTest;

constexpr Vec2 kStraightUp{0, 100};
const std::string kFullRow = "1 2 3 4 1 2 3 4 1 2 3\n";
/// A main board with a wheel anchored well below its top row.
const std::string kWheelLevel = "31 31 31 31 31 31 31 31 31 31 31\n\n\n\n\n\n\n\n- - - - - 80\n";

std::string Repeated(const std::string& row, int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += row;
  return rows;
}

// Looked up afresh at each call, and null when the level has no sub-board, which the tests use as
// proof that a box is gone or was not built.
SubBoard* Lowest() {
  return BubbleManager::Find()->board().sub_boards().Lowest();
}

TEST_F(SubBoardTest, AShotWithNoFreeCellBesideWhatItHitsPopsAndOverwritesNothing) {
  // The wheel's lowest snapping row, full, and full rows up to its hub.
  const std::string wheel = "\n\n\n\n" + WithCell(Repeated(kFullRow, 7), {0, 5}, "15");
  // The 15 is set in the first of the seven rows before the blank lines go in front, so it ends up
  // in row 4, column 5, with the full rows from there down.
  Start({.grid = kWheelLevel, .variant = BoardVariant::kRotating, .sub_grid = wheel});
  ASSERT_NE(Lowest(), nullptr);
  const std::string before = Drawn(Lowest()->grid(), 0);
  const int main_count = level().grid().Count();

  LoadColor(Color4);
  ShootAt(kStraightUp);
  EXPECT_EQ(Drawn(Lowest()->grid(), 0), before);
  EXPECT_EQ(level().grid().Count(), main_count);
}

TEST_F(SubBoardTest, AMissingLayoutLeavesTheLevelPlayableWithoutItsSubBoard) {
  for (const BoardVariant variant : {BoardVariant::kRotating, BoardVariant::kHangingBox}) {
    Launch({});
    Start({.grid = "1 2 82 1 2 1 2 1 84 1 2\n\n\n- - - - - 80\n", .variant = variant});
    EXPECT_TRUE(log.Contains("is missing")) << static_cast<int>(variant);
    EXPECT_EQ(Lowest(), nullptr);
    EXPECT_FALSE(Commondata.moveModeAlive);
    const int count = level().grid().Count();
    ShootAt(kStraightUp);
    EXPECT_EQ(level().grid().Count(), count + 1) << "the shot stands on the main board";
  }
}

TEST_F(SubBoardTest, TheFurtherApartTheHingesTheFewerRowsHangBetweenThemAndTheBox) {
  const struct { int first, last, rows; } cases[] = {{5, 5, 5}, {4, 6, 5}, {2, 8, 3}, {2, 9, 3}, {1, 10, 2}};
  for (const auto& [first, last, rows] : cases) {
    Launch({});
    std::string top = "1 2 3 4 1 2 3 4 1 2 3\n";
    // For the case 5, 5 both calls write the same cell, which leaves a single hinge.
    top = WithCell(WithCell(top, {0, first}, "81"), {0, last}, "81");
    Start({.grid = top + "\n\n- - - - - 80\n",
           .variant = BoardVariant::kHangingBox,
           .sub_grid = "- - - - - 3\n"});
    EXPECT_EQ(level().board().sub_boards().AddLine(), rows) << first << " to " << last;
  }
}

TEST_F(SubBoardTest, EachHingeThatGoesReleasesItsChainAndTheBoxFallsWithTheLast) {
  Start({.grid = "31 2 82 31 31 31 31 31 83 31 31\n"
                 " 2  -  -  -  -  -  3  3  -  -\n"
                 "-  -  -  -  -  80 -  -  -  -  -\n",
         .variant = BoardVariant::kHangingBox,
         .sub_grid = "- - - - 1 1 1 - - - -\n"});
  const Ref<SubBoard> box = Lowest();
  ASSERT_NE(box, nullptr);
  game().Advance(1);

  // The twos at (1, 0) and (0, 1) lead from the shot's cell to the hinge at (0, 2), so popping
  // them takes that hinge along. The threes further down do the same for the hinge at (0, 8).
  LoadColor(Color2);
  ShootAtCell({2, 0});
  EXPECT_EQ(KindAt({0, 2}), None);
  game().Advance(2);
  EXPECT_NE(box, nullptr) << "one chain still holds the box";
  EXPECT_TRUE(Commondata.moveModeAlive);
  ExpectBubblesOnTheirCells(*box);

  // The box now hangs below the other hinge.
  LoadColor(Color3);
  ShootAtCell({2, 6});
  EXPECT_EQ(KindAt({0, 8}), None);
  EXPECT_FALSE(Commondata.moveModeAlive);
  EXPECT_EQ(Lowest(), nullptr);
}

TEST_F(SubBoardTest, TheBoxHangsStillBelowItsHingesAndSwingsUnderTheLastOneWithoutLeavingTheScreen) {
  const struct {
    const char* box;
    bool fits_below_a_hinge;  ///< Otherwise it is wide enough to come against the edge of the screen.
  } boxes[] = {{"- - - - 1 1 1 - - - -\n - - - 4 4 4 4 - - -\n", true},
               {"- 1 1 1 1 1 1 1 1 1 -\n - 4 4 4 4 4 4 4 4 -\n", false}};
  for (const auto& [layout, fits_below_a_hinge] : boxes) {
    SCOPED_TRACE(layout);
    Launch({});
    Start({.grid = "31 2 82 31 31 31 31 31 83 31 31\n"
                   " 2  -  -  -  -  -  -  -  -  -\n"
                   "-  -  -  -  -  80 -  -  -  -  -\n",
           .variant = BoardVariant::kHangingBox,
           .sub_grid = layout});
    const Ref<SubBoard> box = Lowest();
    ASSERT_NE(box, nullptr);
    const MainBoard& main_board = level().board();
    const Vec3 left_hinge = main_board.CellPosition({0, 2});
    const Vec3 right_hinge = main_board.CellPosition({0, 8});
    const auto root = [&] { return box->CellPosition({0, 5}); };
    // With hinges in columns 2 and 8 AddLine() is 3, as in the table of the earlier test, so the
    // box's row 0 belongs four row pitches below them.
    const int rows_between = level().board().sub_boards().AddLine() + 1;
    EXPECT_NEAR(root().x, (left_hinge.x + right_hinge.x) / 2, 0.5f);
    EXPECT_NEAR(root().y, left_hinge.y - static_cast<float>(rows_between) * kRowPitch, 0.5f);
    const Vec3 resting = root();
    game().Advance(2);
    EXPECT_LT(glm::distance(root(), resting), 0.1f) << "a box on two chains keeps still";

    // The hinge is taken out directly, so no shot touches the box and its motion comes from the
    // lost chain alone.
    level().board().RemoveBubbles({{0, 2}}, RemoveType::OtherRemoval);
    float widest = 0;
    for (int frame = 0; frame < 450; ++frame) {
      for (const Index cell : box->grid().OccupiedCells())
        widest = std::max(widest, std::abs(box->CellPosition(cell).x));
      game().Step();
    }
    EXPECT_LE(widest, kDesignWidth / 2 - G::radius) << "the box swings within the screen";
    // Hanging below column 8 moves the box three columns to the right. The narrow box's top row
    // then ends in column 9 instead of 6 and still fits, while the wide one's would go from 9 to
    // 12, past the last column, 10.
    if (fits_below_a_hinge) {
      EXPECT_NEAR(root().x, right_hinge.x, 3) << "and comes to rest below the last chain";
    }
    const Vec3 settled = root();
    game().Advance(1);
    EXPECT_LT(glm::distance(root(), settled), 1.f);
  }
}

TEST_F(SubBoardTest, AMonsterInTheBoxHangsWithItInsteadOfPushingItAway) {
  Start({.grid = "31 31 82 31 31 31 31 31 83 31 31\n\n-  -  -  -  -  80\n",
         .variant = BoardVariant::kHangingBox,
         .sub_grid = "- - - 101 102 103 104 105 - - -\n - - - 104 159 101 - - - -\n"});
  const Ref<SubBoard> box = Lowest();
  ASSERT_NE(box, nullptr);
  game().Advance(1);
  const Vec3 hanging = box->CellPosition({0, 5});
  game().Advance(2);
  EXPECT_LT(glm::distance(box->CellPosition({0, 5}), hanging), 1.f);
}

TEST_F(SubBoardTest, ABoxAnchoredOffTheMiddleOfTheBoardHangsBetweenTheWalls) {
  // The anchor is in column 9, but the box fills all 11 columns, so it has to hang centred on the
  // screen to keep its bubbles between the walls.
  Start({.grid = "31 31 82 31 31 31 31 31 83 31 31\n\n-  -  -  -  -  -  -  -  -  80\n",
         .variant = BoardVariant::kHangingBox,
         .sub_grid = "1 2 3 4 1 2 3 4 1 2 3\n"});
  const Ref<SubBoard> box = Lowest();
  ASSERT_NE(box, nullptr);
  game().Advance(2);
  for (const Index cell : box->grid().OccupiedCells())
    EXPECT_LE(std::abs(box->CellPosition(cell).x), kDesignWidth / 2 - G::radius) << cell.col;
}

TEST_F(SubBoardTest, AWheelsRimGrowsToTakeInAShotThatLandsBeyondIt) {
  Start({.grid = kWheelLevel,
         .variant = BoardVariant::kRotating,
         .sub_grid = "\n\n\n - - 2 3 4 1 2 - - -\n- - 1 3 4 15 1 2 3 - -\n - - 1 2 3 4 3 - - -\n"});
  auto* wheel = dynamic_cast<MoveRotateControl*>(Lowest());
  ASSERT_NE(wheel, nullptr);
  // Hub and rim are read anew on each call, since the wheel turns and its frame can be rescaled. A
  // bubble whose centre lies exactly on the rim counts as outside.
  const auto rim_holds_every_bubble = [&] {
    const float rim = wheel->frame->LocalScale().x * MoveRotateControl::kFrameRadius;
    const Vec3 hub = wheel->CellPosition(kCenterCell);
    for (const Index cell : wheel->grid().OccupiedCells()) {
      if (glm::distance(hub, wheel->CellPosition(cell)) >= rim) return false;
    }
    return true;
  };
  ASSERT_TRUE(rim_holds_every_bubble());
  LoadColor(Color4);
  ShootAt({-150, 0});
  game().Advance(1);
  EXPECT_TRUE(rim_holds_every_bubble());
}

TEST_F(SubBoardTest, ACloudOnAWheelWithoutAColourBubbleLeftHopsToTheMainBoard) {
  Start({.grid = "31 31 31 31 31 31 31 31 31 31 31\n  -  -  -  -  2\n\n\n\n\n\n\n-  -  -  -  - 80\n",
         .variant = BoardVariant::kRotating,
         .sub_grid = "\n\n\n\n-  -  -  - 31 15 64\n"});
  SubBoard& wheel = *Lowest();
  // Called directly, without a shot. The wheel holds a stone, the 15 and the cloud, so the 2 at
  // (1, 4) of the main board is the one colour bubble left to hop to; its code grows by EditType,
  // and the cloud's old cell keeps a Color4.
  CheckMoveCloud(wheel, {4, 6});
  game().Advance(1.5f);
  EXPECT_EQ(wheel.KindAt({4, 6}), Color4);
  EXPECT_EQ(KindAt({1, 4}), KindOf(Code(Color2) + EditType));
}

TEST_F(SubBoardTest, BubblesMadeOnABoardThatTurnsStandOnTheirCellsAndTurnWithIt) {
  // Add-ball bubbles and cold eruptions make new bubbles wherever the shot lands.
  const std::string around_the_middle =
      "- - - - 1 2 3 - - - -\n"
      " - - - 36 41 36 42 - - -\n"
      "- - 3 1 2 36 4 1 2 - -\n"
      " - - 36 2 3 4 36 2 - -\n"
      "- - 1 2 43 X 36 1 4 - -\n"
      " - - 36 3 4 1 36 3 - -\n"
      "- - 4 1 2 36 4 1 2 - -\n"
      " - - - 36 45 36 44 - - -\n"
      "- - - - 1 2 3 - - - -\n";
  const auto with_middle = [&](const char* code) { return WithCell(around_the_middle, kCenterCell, code); };
  const TestLevel levels[] = {
      {.type = GameType::kRotatingMonster, .target = 1, .grid = with_middle("53")},
      {.grid = kWheelLevel, .variant = BoardVariant::kRotating, .sub_grid = with_middle("15")},
  };
  // One layout serves twice, as a main board that turns by itself and as a wheel, so the board to
  // check is picked by variant.
  for (const TestLevel& turning : levels) {
    SCOPED_TRACE(static_cast<int>(turning.variant));
    Launch({});
    Start(turning);
    const Ref<Board> board =
        turning.variant == BoardVariant::kRotating ? static_cast<Board*>(Lowest()) : &level().board();
    ASSERT_NE(board, nullptr);
    ExpectBubblesOnTheirCells(*board);
    const Vec2 aims[] = {{-150, 100}, {120, 60}, {-40, 300}, {200, 0}, {-220, -50}};
    for (const Vec2 aim : aims) {
      // A shot can end the level, leave the shooter empty or bring the wheel down, so each is
      // ruled out before the next aim, and the board once more after the wait.
      if (level().iswinorlose() || !level().queue().shooter() || !board) break;
      LoadColor(Color2);
      ShootAt(aim);
      game().Advance(3);
      if (board) ExpectBubblesOnTheirCells(*board);
    }
  }
}

}  // namespace
}  // namespace orbly
