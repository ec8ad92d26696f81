#pragma once

#include <vector>

#include "model/bubble.h"
#include "model/geometry.h"
#include "platform/scene/component.h"

namespace orbly {

/// The cell store of a board: which bubble stands in which cell. It holds references only, so clearing a cell
/// leaves its bubble as it is. A cell outside the grid, or whose bubble is gone, reads as empty.
///
/// Queries walk from the lowest row on screen towards the top, each row from left to right.
class CellGrid : public Component {
 public:
  int rows() const { return rows_; }

  Bubble* Get(Index index) const {
    Bubble* const bubble = Contains(index) ? cells_[Slot(index)].Get() : nullptr;
    return IsAlive(bubble) ? bubble : nullptr;
  }
  Bubble* Get(int row, int col) const { return Get({row, col}); }
  /// Stores `bubble` and tells it its cell; does nothing for a cell outside the grid.
  void Set(Index index, Bubble& bubble);
  void Remove(Index index);

  /// The largest row that holds a bubble; -1 on an empty grid.
  int MaxRow() const;
  int Count() const;
  /// The occupied cells, top row first.
  std::vector<Index> OccupiedCells() const;

  /// The first bubble for which `test(bubble)` holds in the rows from `MaxRow()` up by `rows_up` more.
  template <class Test>
  Bubble* FindNearBottom(int rows_up, Test&& test) const {
    const int lowest = MaxRow();
    for (int row = lowest; row >= 0 && row >= lowest - rows_up; --row) {
      for (int col = 0; col < G::cols; ++col) {
        Bubble* bubble = Get(row, col);
        if (bubble && test(*bubble)) return bubble;
      }
    }
    return nullptr;
  }

  /// The distinct colours that the shooter may take from this board.
  virtual std::vector<Bubble::Type> GetAllUniqueTypes() const = 0;
  /// The colour bubbles that a moving cloud may jump to.
  std::vector<Bubble*> GetAllBubbleCanMoveTo() const;
  /// The lowest row that a shot can snap to while the board turns or swings.
  virtual int LastSnapRow() const = 0;

  /// The impact shake around a cell of a board that does not turn.
  void BullShake(Index index);
  /// The stronger shake of a board that turns.
  void BullShakeRotate(Index index);

 protected:
  /// What a shake does to one bubble.
  enum class Shake { kStill, kMove, kMoveAndPulse };

  /// Replaces the grid by an empty one.
  void Resize(int rows);
  /// `rows_up`, or every row on a rotating monster level, where no row is the bottom.
  int Band(int rows_up) const;
  std::vector<Bubble*> ColorBubblesNearBottom(int rows_up) const;
  std::vector<Bubble::Type> ColorsNearBottom(int rows_up) const;
  virtual Shake ShakeOf(const Bubble& bubble, bool turning) const = 0;

 private:
  bool Contains(Index index) const {
    return index.row >= 0 && index.row < rows_ && index.col >= 0 && index.col < G::cols;
  }
  static size_t Slot(Index index) { return static_cast<size_t>(index.row * G::cols + index.col); }
  void ShakeAround(Index index, bool turning);

  std::vector<Ref<Bubble>> cells_;
  int rows_ = 0;
  /// No row below this one is occupied. It saves `MaxRow` the walk over the empty rows.
  mutable int row_bound_ = -1;
};

}  // namespace orbly
