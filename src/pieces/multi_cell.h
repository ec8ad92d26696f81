#pragma once

#include "pieces/board.h"

namespace orbly {

/// A removal has hit one cell of a windmill, friend, bounce bubble, energy track or bomb launcher: the piece
/// leaves the board at once, and a friend is rescued. Only the hit half of a bounce bubble is left, to pop.
/// Cells that a broken piece lacks are passed over.
void RemoveWholePiece(Board& board, Index hit);

/// One end of a laser is removed, or falls: the beam between the two ends shrinks away. Unless it is falling,
/// the end in `cell` leaves the board at once; the other end stays.
void RemoveLaser(Board& board, Index cell, bool fall);

}  // namespace orbly
