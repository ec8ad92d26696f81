/*
 * Converts between cells and world points on a fixed hexagonal board, and picks the free cell
 * where a shot settles beside the bubble it hit. The conversions share one layout: centres start
 * one radius from the left edge in even rows and two in odd rows, and rows lie kRowPitch apart.
 * The snap search works on neighbour indices and gets positions through a callback, so it also
 * serves boards that have moved.
 */
#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/cell_grid.h"

namespace orbly::Misc {

Vec3 IndexToPosition(const LBRect& bounds, Index idx, float z) {
  const float first_x = bounds.left + (idx.row % 2 == 0 ? G::radius : 2 * G::radius);
  return {first_x + 2 * G::radius * idx.col, bounds.top() - G::radius - kRowPitch * idx.row, z};
}

Index PositionToIndex(const LBRect& bounds, Vec3 position) {
  const float depth = bounds.top() - G::radius - position.y;
  const int row = static_cast<int>(std::floor((depth + kRowPitch / 2) / kRowPitch));
  // Above the board the remainder can be -1, so the test is against 0 rather than 1.
  const bool odd = row % 2 != 0;
  const float x = position.x - bounds.left - (odd ? G::radius : 0);
  const int col = static_cast<int>(std::max(x, 0.0f) / (2 * G::radius));
  return {row, odd ? std::min(col, G::cols - 2) : col};
}

std::array<Index, 6> GetNeighbours(Index current) {
  const auto [row, col] = current;
  // Seen from (4, 5) the row above offers (3, 4) and (3, 5); seen from (3, 4) it offers (2, 4) and
  // (2, 5).
  const int left = row % 2 == 0 ? col - 1 : col;
  return {{{row - 1, left},
           {row - 1, left + 1},
           {row, col - 1},
           {row, col + 1},
           {row + 1, left},
           {row + 1, left + 1}}};
}

std::optional<Index> PositionToRotalIndex(const CellGrid& grid, Index hit, Vec3 position,
                                          const std::function<Vec3(Index)>& square_position) {
  const auto [up_left, up_right, left, right, down_left, down_right] = GetNeighbours(hit);
  const bool has_left = hit.col > 0;
  const bool has_right = hit.col + 1 < RowLength(hit.row);
  const bool has_up = hit.row > 0;
  const bool has_down = hit.row < grid.LastSnapRow();
  // On a tie the earlier candidate wins.
  const std::pair<Index, bool> candidates[] = {
      {left, has_left},
      {right, has_right},
      {down_left, has_down && has_left},
      {down_right, has_down && has_right},
      {up_left, has_up && has_left},
      {up_right, has_up && has_right},
  };

  std::optional<Index> best;
  float best_distance = std::numeric_limits<float>::max();
  for (const auto& [cell, exists] : candidates) {
    // Existence is tested first, so the grid is not asked about a cell ruled out above.
    if (!exists || grid.Get(cell)) continue;
    const Vec3 offset = square_position(cell) - position;
    const float distance = offset.x * offset.x + offset.y * offset.y;
    if (distance < best_distance) {
      best = cell;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace orbly::Misc
