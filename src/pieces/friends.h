#pragma once

#include "pieces/board.h"

namespace orbly {

/// Sends the picture of the friend `kind` (small, middle or big) from `start` to the target counter.
void SaveAnimalFriend(Level& level, BubbleKind kind, Vec3 start);

/// A small friend is removed or falls: what the board's traits say becomes of it, and its cell is emptied.
void RemoveSmallFriend(Board& board, Index cell);
/// A middle or big friend that has lost its hold, and was not counted before, is rescued and its cell
/// emptied. False, and nothing done, for any other bubble.
bool RescueFallingFriend(Board& board, Index cell);
/// Shows the hidden bubble of a friend's part cell; does nothing for other kinds.
void RevealFriendPart(const Bubble& bubble);

}  // namespace orbly
