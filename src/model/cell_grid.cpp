/*
 * Keeps the bubbles in one flat array, row after row, and answers questions about its occupied
 * part. `Set` raises a bound on the used rows and `MaxRow` lowers it on demand, so counts and
 * searches skip the empty rows beyond it. The colour queries filter one shared walk from the
 * lowest occupied row, and the shakes visit the cells around an impact.
 */
#include "model/cell_grid.h"

#include <algorithm>

#include "model/commondata.h"

namespace orbly {

void CellGrid::Resize(int rows) {
  rows_ = rows;
  cells_.assign(static_cast<size_t>(rows * G::cols), {});
  row_bound_ = -1;
}

void CellGrid::Set(Index index, Bubble& bubble) {
  if (!Contains(index)) return;
  cells_[Slot(index)] = &bubble;
  bubble.SetGrid(index.row, index.col);
  row_bound_ = std::max(row_bound_, index.row);
}

// Leaves `row_bound_` alone, so the bound may be too high afterwards but never too low.
void CellGrid::Remove(Index index) {
  if (Contains(index)) cells_[Slot(index)] = {};
}

// Lowers the bound past rows whose bubbles were removed or are gone. With bubbles in rows 3 and 7,
// removing the one in 7 makes the next call step from 7 down to 3.
int CellGrid::MaxRow() const {
  for (; row_bound_ >= 0; --row_bound_) {
    for (int col = 0; col < G::cols; ++col) {
      if (Get(row_bound_, col)) return row_bound_;
    }
  }
  return -1;
}

int CellGrid::Count() const {
  // On an empty grid `MaxRow` is -1, so the range has no cells.
  const auto end = cells_.begin() + (MaxRow() + 1) * G::cols;
  return static_cast<int>(std::count_if(cells_.begin(), end, [](Bubble* bubble) { return IsAlive(bubble); }));
}

std::vector<Index> CellGrid::OccupiedCells() const {
  std::vector<Index> occupied;
  for (int row = 0, last = MaxRow(); row <= last; ++row) {
    for (int col = 0; col < G::cols; ++col) {
      if (Get(row, col)) occupied.push_back({row, col});
    }
  }
  return occupied;
}

int CellGrid::Band(int rows_up) const {
  return Commondata.current_game_type == GameType::kRotatingMonster ? rows_ : rows_up;
}

std::vector<Bubble*> CellGrid::ColorBubblesNearBottom(int rows_up) const {
  std::vector<Bubble*> bubbles;
  FindNearBottom(rows_up, [&](Bubble& bubble) {
    if (IsColor(bubble.type)) bubbles.push_back(&bubble);
    // Never accepting a bubble makes the search visit the whole band.
    return false;
  });
  return bubbles;
}

std::vector<Bubble::Type> CellGrid::ColorsNearBottom(int rows_up) const {
  std::vector<Bubble::Type> colors;
  for (const Bubble* bubble : ColorBubblesNearBottom(rows_up)) {
    if (std::ranges::find(colors, bubble->type) == colors.end()) colors.push_back(bubble->type);
  }
  return colors;
}

std::vector<Bubble*> CellGrid::GetAllBubbleCanMoveTo() const {
  return ColorBubblesNearBottom(Band(7));
}

void CellGrid::BullShake(Index index) {
  ShakeAround(index, false);
}

void CellGrid::BullShakeRotate(Index index) {
  ShakeAround(index, true);
}

void CellGrid::ShakeAround(Index index, bool turning) {
  float sideways = 7;
  // At most four rows shake, and row 0 never does: an impact in row 2 moves rows 2 and 1, by 7 and
  // 6 sideways.
  for (int row = index.row; row > std::max(index.row - 4, 0); --row, --sideways) {
    float upward = turning ? 15 : 8;
    float seconds = 0.4f;
    for (int col = index.col - 2; col <= index.col + 2; ++col) {
      Bubble* bubble = Get(row, col);
      const Shake shake = bubble ? ShakeOf(*bubble, turning) : Shake::kStill;
      if (shake == Shake::kStill) continue;
      if (shake == Shake::kMoveAndPulse) bubble->Pulse();
      // Empty and still cells use up no step, so the first bubble that moves in a row gets 0.35
      // seconds, the next 0.3.
      seconds -= 0.05f;
      upward -= turning ? 2 : 1;
      bubble->Jolt({col <= index.col ? -sideways : sideways, upward}, seconds);
    }
  }
}

}  // namespace orbly
