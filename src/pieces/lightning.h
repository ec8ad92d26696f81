#pragma once

#include "pieces/board.h"

namespace orbly {

/// The lightning bubble in `indexTemp` strikes the main board's lowest bubbles of colour `typeTemp`, and goes
/// with them. Nothing happens for a kind that is no colour.
void lightningRemove(Board& board, Index indexTemp, BubbleKind typeTemp);
/// A blast has reached a lightning bubble: it strikes one of the colours near the bottom, and stays.
void StrikeRandomColor(Board& board);

}  // namespace orbly
