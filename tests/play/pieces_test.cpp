#include "pieces/clouds.h"
#include "pieces/reflectors.h"
#include "platform/physics/collider_2d.h"
#include "play/main_board.h"
#include "support/play_test.h"

namespace orbly {
namespace {

using enum BubbleKind;
using PiecesTest = PlayTest;

const std::string kHoldingRow = "31 31 31 31 31 31 31 31 31 31 31\n";

TEST_F(PiecesTest, APlankPopsTheBubbleThatTouchesItAndEmptiesOnlyThatBubblesCell) {
  Start({.grid = kHoldingRow + " -  -  - 47  1  -  -  2  -  -\n"});
  MainBoard& board = level().board();
  ShcemeCollider& plank = *board.At({1, 3})->object().GetInChildren<ShcemeCollider>();
  const auto touch = [&](Bubble& bubble) {
    auto& collider = bubble.object().GetOrAdd<CircleCollider2D>();
    plank.OnContactBegin({*plank.object().Get<Collider2D>(), collider, Vec2(bubble.position()), Vec2(1, 0)});
  };

  // A loose bubble that still carries the cell of the one that stands there now.
  const Ref<Bubble> loose = level().GetOneBubbleAtPosition(board.CellPosition({1, 7}), Color2);
  loose->SetGrid(1, 7);
  touch(*loose);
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
  CheckMoveCloud(board, {1, 3});
  game().Advance(2);
  EXPECT_EQ(KindAt({1, 3}), Color3);
  int covered = 0;
  for (const Index cell : board.grid().OccupiedCells()) covered += IsCloudCovered(board.KindAt(cell));
  EXPECT_EQ(covered, 1) << "the cloud has hopped to one bubble";
}

TEST_F(PiecesTest, ACloudWhoseTargetGoesWhileItHopsEndsQuietly) {
  Start({.grid = kHoldingRow + " -  -  - 63  1  -  -  -  -  -\n"});
  MainBoard& board = level().board();
  const Ref<SceneObject> cloud = board.At({1, 3})->moveColudCh;
  ASSERT_NE(cloud, nullptr);
  CheckMoveCloud(board, {1, 3});
  game().Advance(0.7f);
  ASSERT_EQ(KindAt({1, 4}), CloudCoveredFirst) << "the only colour bubble is the target";
  board.RemoveBubbles({{1, 4}}, RemoveType::OtherRemoval);
  game().Advance(2);
  EXPECT_EQ(KindAt({1, 3}), Color3);
  EXPECT_EQ(KindAt({1, 4}), None);
  EXPECT_EQ(cloud, nullptr) << "the cloud blows away with its bubble";
}

}  // namespace
}  // namespace orbly
