/*
 * Answers which cells a shot, booster or chain reaches, without changing the board. The fixed
 * shapes step from a start cell and filter what they find through a test from the board's traits;
 * the chain search grows a group from neighbour to neighbour instead. Result order matters to
 * callers that act on the cells in turn.
 */
#include "pieces/ranges.h"

#include <algorithm>
#include <cstdlib>

namespace orbly {
namespace {

constexpr int kStripRows = 10;

void AppendUnless(KindTest skipped, const Board& board, Index cell, Cells& cells) {
  const Bubble* bubble = board.At(cell);
  if (bubble && !skipped(bubble->type)) cells.push_back(cell);
}

}  // namespace

// Counted in cells, not measured between bubbles: the outer ring lies at exactly four radii, where a shake or
// the rounding of a turned board would decide.
Cells CellsWithinTwo(const Board& board, Index center) {
  Cells cells;
  for (int rows = -2; rows <= 2; ++rows) {
    // Each row away from the centre loses one cell: 5 in the middle, 4 in the rows beside it and 3
    // in the outer ones, 19 in all with the centre.
    const int reach = 4 - std::abs(rows);
    for (int half_cells = -reach; half_cells <= reach; half_cells += 2) {
      const Index cell = center + HexStep{rows, half_cells};
      if (board.IsIndexValid(cell)) cells.push_back(cell);
    }
  }
  return cells;
}

Cells GetRange(const Board& board, Index startIndex) {
  // Of two neighbours in a row, the one in another column comes first.
  const int side = startIndex.row % 2 == 0 ? -1 : 1;
  Cells cells;
  // From row 2, column 3, the cell at (3, 2) comes before (3, 3); from row 3, column 3, (4, 4)
  // comes before (4, 3).
  for (const HexStep step : {kLeft, kRight, {1, side}, {1, -side}, {-1, side}, {-1, -side}}) {
    AppendUnless(board.traits().out_of_range, board, startIndex + step, cells);
  }
  return cells;
}

Cells Gethorizontal(const Board& board, Index startIndex) {
  Cells cells;
  for (int col = 0; col < G::cols; ++col) {
    AppendUnless(board.traits().out_of_line, board, {startIndex.row, col}, cells);
  }
  return cells;
}

Cells GetClearobstacles(const Board& board, Index startIndex) {
  const int side = startIndex.row % 2 == 0 ? -1 : 1;
  Cells cells;
  for (int up = 0; up < kStripRows; ++up) {
    const int row = startIndex.row - up;
    AppendUnless(board.traits().out_of_line, board, {row, startIndex.col}, cells);
    // Rows an odd distance away are shifted by half a cell, so two of their cells straddle the
    // strip.
    if (up % 2 == 1) AppendUnless(board.traits().out_of_line, board, {row, startIndex.col + side}, cells);
  }
  return cells;
}

bool InNewChain(const Board& board, Index next, BubbleKind type) {
  const Bubble* bubble = board.At(next);
  if (!bubble) return false;
  const BubbleKind kind = bubble->type;
  return kind == type || (IsHinge(kind) && InnerColor(kind) == type && !board.traits().ignores(kind));
}

Cells GetChain(const Board& board, Index startIndex, BubbleKind type) {
  Cells chain{startIndex};
  // The list is both result and queue, which gives the nearest-first order. It grows during the
  // loop, so it is walked by position, and the search for duplicates is what lets it end.
  for (std::size_t searched = 0; searched < chain.size(); ++searched) {
    for (const Index next : Misc::GetNeighbours(chain[searched])) {
      if (InNewChain(board, next, type) && std::ranges::find(chain, next) == chain.end())
        chain.push_back(next);
    }
  }
  return chain;
}

Cells GetWithChain(const Board& board, Index startIndex) {
  const Bubble* start = board.At(startIndex);
  return start ? GetChain(board, startIndex, start->type) : Cells{};
}

}  // namespace orbly
