#pragma once

#include "pieces/board.h"

namespace orbly {

/// A booster or a reward bubble that has parked in `index` acts; `pos` is where it hit. False for any other
/// shot.
bool CheckShootBull(Board& board, Index index, Vec3 pos);

/// A shot has parked beside the bomb or line bomb in `cell`: the bomb takes its victims and itself off the
/// board, and the shot counts as consumed.
void SetOffBomb(Board& board, Index cell);
/// A removal has reached the bomb or line bomb in `start`: it goes off, and what hung on its victims falls.
void CheckEffectByMoveBall3(Board& board, Index start);
/// An eruption has passed over `start`: a bomb or line bomb there goes off, unless it already has.
void CheckEffectByIndex(Board& board, Index start);

}  // namespace orbly
