/*
 * Lays out one empty child object for each cell, row by row, in the order in which `GetSquare`
 * looks them up by index.
 */
#include "play/squares.h"

#include <string>

namespace orbly {

Squares::Squares(SceneObject& board, int rows, float top) {
  SceneObject& folder = board.AddChild("squares");
  for (int row = 0; row < rows; ++row) {
    const int length = Misc::RowLength(row);
    for (int col = 0; col < length; ++col) {
      // Centres each row on x = 0: a length of 3 gives -2, 0 and 2 radii.
      const Vec3 position{G::radius * static_cast<float>(2 * col + 1 - length),
                          top - kRowPitch * static_cast<float>(row), 0};
      SceneObject& square = folder.AddChild("square" + std::to_string(row) + std::to_string(col), position);
      MoveMode& mode = square.Add<MoveMode>();
      mode.boxRow = row;
      mode.boxCol = col;
      squares_.emplace_back(square);
    }
  }
}

}  // namespace orbly
