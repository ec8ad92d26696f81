#pragma once

#include "driver/game_driver.h"

namespace orbly {

/// Opens a scene of every level background side by side, each whole with its bleed and its number, so that
/// they can be judged against one another in one picture.
void OpenBackgroundSheet(GameDriver& game);

/// Opens a scene of all the cats, sitting and facing the viewer, each with its number.
void OpenCatSheet(GameDriver& game);

}  // namespace orbly
