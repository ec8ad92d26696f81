#pragma once

#include "model/geometry.h"
#include "platform/scene/scene_object.h"

#include <vector>

namespace orbly {

/// Names the cell that a square stands for.
struct MoveMode final : Component {
  int boxRow = 0;
  int boxCol = 0;
};

/// The squares of a board that turns or swings: an empty object for each cell, which goes where the board
/// goes.
class Squares {
 public:
  Squares() = default;
  /// Lays `rows` rows out below `board`, centred on it, with row 0 at the local height `top`.
  Squares(SceneObject& board, int rows, float top);

  /// The cell must be one of the board's.
  SceneObject& GetSquare(Index cell) const {
    return *squares_.at(static_cast<std::size_t>(Misc::SquareIndex(cell)));
  }

 private:
  std::vector<Ref<SceneObject>> squares_;
};

}  // namespace orbly
