#pragma once

#include <array>
#include <functional>
#include <optional>

#include "model/constants.h"
#include "platform/base/math.h"

namespace orbly {

class CellGrid;

/// The distance between two rows of a board.
inline constexpr float kRowPitch = G::radius * 1.7320508f;

/// A cell. Row 0 is the top row and rows grow downward; odd rows are shifted right and one cell shorter.
struct Index {
  int row = 0;
  int col = 0;

  bool operator==(const Index&) const = default;
};

/// The cell that the round board and the rotating sub-boards turn about.
inline constexpr Index kCenterCell{4, 5};

/// An axis-aligned rectangle in world units.
struct LBRect {
  float left = 0;
  float bottom = 0;
  float width = 0;
  float height = 0;

  float right() const { return left + width; }
  float top() const { return bottom + height; }
  /// Moves the top edge and keeps the bottom.
  void set_top(float top) { height = top - bottom; }
};

/// The outcome of one flight step.
struct ParkingStateInfo {
  bool final = false;  ///< The shot parks now.
  float x = 0, y = 0;
  float dx = 0, dy = 0;  ///< The direction after any reflection.
};

/// The hexagonal geometry of every board.
namespace Misc {

/// How many cells a row has.
constexpr int RowLength(int row) {
  return row % 2 == 0 ? G::cols : G::cols - 1;
}

/// A cell's place in a list that holds the cells row by row.
constexpr int SquareIndex(Index cell) {
  return cell.row * G::cols + cell.col - cell.row / 2;
}

/// The centre of a cell of a fixed board.
Vec3 IndexToPosition(const LBRect& bounds, Index idx, float z);

/// The cell of a fixed board under a point. Neither the row nor an even row's column has an upper bound, and
/// a point above the board gives a negative row.
Index PositionToIndex(const LBRect& bounds, Vec3 position);

/// Up-left, up-right, left, right, down-left, down-right; cells off the board included.
std::array<Index, 6> GetNeighbours(Index current);

/// Whether two bubbles at these points touch, their diameter scaled by `collisionEpsilon`; z is ignored.
inline bool IsCloseEnough(Vec3 pos1, Vec3 pos2, float collisionEpsilon) {
  const float dx = pos1.x - pos2.x;
  const float dy = pos1.y - pos2.y;
  const float reach = 2 * G::radius * collisionEpsilon;
  return dx * dx + dy * dy <= reach * reach;
}

/// Snapping on every board that turns or swings: the free cell next to `hit` whose square is nearest to
/// `position`, or nothing when none is free. `square_position` tells where a cell stands now.
std::optional<Index> PositionToRotalIndex(const CellGrid& grid, Index hit, Vec3 position,
                                          const std::function<Vec3(Index)>& square_position);

}  // namespace Misc

}  // namespace orbly
