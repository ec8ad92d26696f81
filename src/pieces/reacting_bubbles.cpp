/*
 * Carries out the effects of special bubbles that change the shot count, fill cells or recolour
 * neighbours. The board supplies the cells and does the conversions, while the level shows the
 * effects and is told when a shot is used up.
 */
#include "pieces/reacting_bubbles.h"

#include "model/commondata.h"
#include "pieces/ranges.h"

#include <algorithm>

namespace orbly {
namespace {

constexpr int kShotCountChange = 3;
/// In front of the board's bubbles.
constexpr float kEffectDepth = -2;

void ChangeShotCount(Board& board, Index cell, Index shot_cell, int change) {
  board.level().ShowShotCountChange(change);
  // The count stops at zero: with 2 shots left, a change of -3 leaves 0, though the display is
  // given the full -3.
  Commondata.current_bull_number = std::max(0, Commondata.current_bull_number + change);
  board.RemoveBubbles({cell, shot_cell}, RemoveType::OtherRemoval);
  board.level().ConsumeShot();
}

void ChangeColors(Board& board, Bubble& bubble, BubbleKind color) {
  board.Convert(bubble, color);
  board.level().AddBullBoomEffect(color, Vec3(Vec2(bubble.position()), kEffectDepth));
}

}  // namespace

void RainBow(Board& board, Index startIndex) {
  // The cell may already be empty because a chain took the shot. The shot is consumed in either
  // case.
  if (Bubble* shot = board.At(startIndex)) shot->RemoveForDespawn(false);
  board.grid().Remove(startIndex);
  board.level().ConsumeShot();
}

void AddShooterBall(Board& board, Index cell, Index shot_cell) {
  ChangeShotCount(board, cell, shot_cell, kShotCountChange);
}

void ReduceShooterBall(Board& board, Index cell, Index shot_cell) {
  ChangeShotCount(board, cell, shot_cell, -kShotCountChange);
}

bool AddBull(Board& board, Index startIndex) {
  const Bubble* shot = board.level().shooter();
  if (!shot) return false;
  bool added = false;
  for (const Index cell : Misc::GetNeighbours(startIndex)) {
    if (!board.IsIndexValid(cell) || board.At(cell)) continue;
    board.Create(shot->type, cell);
    board.level().AddBullBoomEffect(BubbleKind::AddBall, board.CellPosition(cell));
    added = true;
  }
  return added;
}

void CheckbundleBull(Board& board, Index startIndex, BubbleKind color) {
  for (const Index cell : GetRange(board, startIndex)) {
    // `GetRange` lists occupied cells only, so there is a bubble to refer to.
    Bubble& bubble = *board.At(cell);
    if (IsCovered(bubble.type)) {
      HideCover(bubble);
      if (board.traits().rescales_uncovered) bubble.object().SetLocalScale({kBubbleScale, kBubbleScale, 1});
      // The inner colour is worked out from the covered kind, before `Convert` replaces that kind
      // with the colour itself.
      ChangeColors(board, bubble, InnerColor(bubble.type));
    } else if (bubble.type == BubbleKind::TurnColor) {
      ChangeColors(board, bubble, color);
    }
  }
}

void HideCover(const Bubble& bubble) {
  if (SceneObject* cover = bubble.object().FindChild("child")) cover->SetActive(false);
}

}  // namespace orbly
