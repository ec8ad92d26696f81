#pragma once

#include "model/cell_grid.h"

namespace orbly {

/// The cell store of the main board.
class BubbleGrid : public CellGrid {
 public:
  /// Makes an empty grid for a board of `G::rows` rows and destroys the bubbles that the old one held.
  void Reset();

  std::vector<Bubble::Type> GetAllUniqueTypes() const override;
  /// The colour bubbles that a launcher may turn into a bomb or a splash bubble.
  std::vector<Bubble*> GetAllBubbleCanGiveBomb() const;
  /// The cells within a lightning bubble's reach that hold `typeTemp`.
  std::vector<Index> GetAllBubbleLightning(Bubble::Type typeTemp) const;
  int LastSnapRow() const override { return G::rows - 1; }

 private:
  Shake ShakeOf(const Bubble& bubble, bool turning) const override;
};

/// The cell store of a rotating sub-board or of the hanging box.
class MoveBubbleGrid : public CellGrid {
 public:
  /// Makes an empty grid of `G::moverows` rows; the hanging box also destroys the bubbles that it held.
  void ResetBox();

  std::vector<Bubble::Type> GetAllUniqueTypes() const override;
  int LastSnapRow() const override;

 private:
  Shake ShakeOf(const Bubble& bubble, bool turning) const override;
};

}  // namespace orbly
