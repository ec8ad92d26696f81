#pragma once

#include "pieces/board.h"

namespace orbly {

// The bubbles that answer a shot or a chain beside them without a blast.

/// A vortex swallows the shot in `startIndex`, unless a chain has already taken it.
void RainBow(Board& board, Index startIndex);
/// The add-shots bubble in `cell` gives three shots and pops with the shot in `shot_cell`.
void AddShooterBall(Board& board, Index cell, Index shot_cell);
/// The reduce-shots bubble in `cell` takes three shots and pops with the shot in `shot_cell`.
void ReduceShooterBall(Board& board, Index cell, Index shot_cell);
/// The add-ball bubble in `startIndex` fills its empty neighbours with the shot's colour; true when it filled
/// any.
bool AddBull(Board& board, Index startIndex);
/// A chain of `color` pops in `startIndex`: covered neighbours show their colour, turn-colour ones take the
/// chain's.
void CheckbundleBull(Board& board, Index startIndex, BubbleKind color);

/// Hides the child "child" of a covered or shot-count bubble.
void HideCover(const Bubble& bubble);

}  // namespace orbly
