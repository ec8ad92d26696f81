#pragma once

#include "platform/scene/resources.h"

namespace orbly {

/// The round board, the rotating sub-board, the hanging box and its chain, and the layers that they collide
/// on.
void RegisterBoardTemplates(Resources& resources);

}  // namespace orbly
