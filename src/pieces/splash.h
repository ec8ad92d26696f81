#pragma once

#include "pieces/board.h"

namespace orbly {

/// The splash bubble in `startIndex` paints the colour bubbles within two cells in the next shot's colour and
/// sets off the splash bubbles among them. It becomes a bubble of that colour itself or, with `remove`,
/// disappears.
void RangeSplash(Board& board, Index startIndex, bool remove);

/// Makes a bubble that was a colour bubble look like the splash bubble that it now is.
void WearSplashLook(Level& level, Bubble& bubble);
/// Takes that look off again, if the bubble wears it.
void DropSplashLook(const Bubble& bubble);

/// A one-shot effect: `G::effect_ball_30` at `point`, or `G::effect_ball_98` a little below it.
void createEffectByTag(Level& level, int tag, Vec3 point);

}  // namespace orbly
