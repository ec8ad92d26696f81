#pragma once

#include "pieces/board.h"

namespace orbly {

/// A way across the hexagonal grid that is the same from even and odd rows.
struct HexStep {
  int rows;        ///< Downward.
  int half_cells;  ///< To the right.
};

inline constexpr HexStep kUpLeft{-1, -1};
inline constexpr HexStep kUpRight{-1, 1};
inline constexpr HexStep kLeft{0, -2};
inline constexpr HexStep kRight{0, 2};
inline constexpr HexStep kDownLeft{1, -1};
inline constexpr HexStep kDownRight{1, 1};

constexpr HexStep operator*(int times, HexStep step) {
  return {times * step.rows, times * step.half_cells};
}

constexpr Index operator+(Index cell, HexStep step) {
  const int row = cell.row + step.rows;
  return {row, (2 * cell.col + (cell.row & 1) + step.half_cells - (row & 1)) / 2};
}

/// The cells of the board, occupied or not, within two bubbles of `center`; top row first.
Cells CellsWithinTwo(const Board& board, Index center);

// The ranges below list occupied cells only, and leave out what the board's traits put out of reach.

/// The neighbours of a cell, in the order in which they act: left, right, the two below, the two above.
Cells GetRange(const Board& board, Index startIndex);
/// The cell's row, from left to right.
Cells Gethorizontal(const Board& board, Index startIndex);
/// The clean booster's strip: ten rows from the cell upward, one bubble wide.
Cells GetClearobstacles(const Board& board, Index startIndex);

/// Whether a group of `type` reaches into `next`: it holds that kind, or a hinge bubble of that colour.
bool InNewChain(const Board& board, Index next, BubbleKind type);
/// `startIndex`, whatever it holds, then the cells of `type` that connect to it, the nearest first.
Cells GetChain(const Board& board, Index startIndex, BubbleKind type);
/// The connected group of the kind in `startIndex`; nothing for an empty cell.
Cells GetWithChain(const Board& board, Index startIndex);

}  // namespace orbly
