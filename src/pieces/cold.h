#pragma once

#include "pieces/board.h"

namespace orbly {

/// The ice bubble in `cell` melts with the shot in `shot_cell`.
void IceBlock(Board& board, Index cell, Index shot_cell);
/// The snow bubble in `cell` eats the shot in `shot_cell`, and cracks or, if it was cracked, pops.
void SnowBlock(Board& board, Index cell, Index shot_cell);
/// The eruption bubble in `startIndex` turns its own cell and three more in each of its directions into snow.
/// The last bomb that it passes goes off.
void ColdEruption(Board& board, Index startIndex);

}  // namespace orbly
