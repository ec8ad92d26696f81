/*
 * Gives the main board and the moving sub-boards their own rules on top of CellGrid: which colours
 * are still in play, where shots may snap and how a bubble shakes. The answers follow the level
 * settings in Commondata at the time of the call.
 */
#include "model/bubble_grid.h"

#include "model/commondata.h"

namespace orbly {
namespace {

void DestroyBubbles(const CellGrid& grid) {
  for (const Index cell : grid.OccupiedCells()) grid.Get(cell)->object().Destroy();
}

bool IsRotatingVariant() {
  return Commondata.current_game_addType == BoardVariant::kRotating;
}

}  // namespace

void BubbleGrid::Reset() {
  DestroyBubbles(*this);
  Resize(G::rows + 1);
}

std::vector<Bubble::Type> BubbleGrid::GetAllUniqueTypes() const {
  if (IsRoundBoard(Commondata.current_game_type)) return ColorsNearBottom(rows());
  // Level 5 searches 3 rows, then 6 if those hold no colour; level 6 searches 7, then 10. The
  // result can still be empty.
  const int rows_up = Commondata.level_number <= 5 ? 3 : 7;
  std::vector<Bubble::Type> colors = ColorsNearBottom(rows_up);
  return colors.empty() ? ColorsNearBottom(rows_up + 3) : colors;
}

std::vector<Bubble*> BubbleGrid::GetAllBubbleCanGiveBomb() const {
  return ColorBubblesNearBottom(Band(8));
}

std::vector<Index> BubbleGrid::GetAllBubbleLightning(Bubble::Type typeTemp) const {
  std::vector<Index> cells;
  FindNearBottom(Band(9), [&](const Bubble& bubble) {
    if (bubble.type == typeTemp) cells.push_back(bubble.cell());
    // False even after a match, so that the search goes on and collects every such cell.
    return false;
  });
  return cells;
}

CellGrid::Shake BubbleGrid::ShakeOf(const Bubble& bubble, bool turning) const {
  if (IsLaser(bubble.type)) return Shake::kStill;
  // Pulse ends at kBubbleScale, so a bubble of another scale, or one in mid-pulse, only moves.
  return bubble.IsAtRestScale() && !(turning && IsCore(bubble.type)) ? Shake::kMoveAndPulse : Shake::kMove;
}

void MoveBubbleGrid::ResetBox() {
  if (Commondata.current_game_addType == BoardVariant::kHangingBox) DestroyBubbles(*this);
  Resize(G::moverows);
}

std::vector<Bubble::Type> MoveBubbleGrid::GetAllUniqueTypes() const {
  return ColorsNearBottom(IsRotatingVariant() ? rows() : 3);
}

int MoveBubbleGrid::LastSnapRow() const {
  return IsRotatingVariant() ? 10 : rows() - 1;
}

CellGrid::Shake MoveBubbleGrid::ShakeOf(const Bubble& bubble, bool turning) const {
  const bool monster = IsDropMonster(bubble.type);
  if (turning) return monster || bubble.type == BubbleKind::CoreMonster ? Shake::kMove : Shake::kMoveAndPulse;
  if (monster) return Shake::kStill;
  return bubble.IsAtRestScale() ? Shake::kMoveAndPulse : Shake::kMove;
}

}  // namespace orbly
