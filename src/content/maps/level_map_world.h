#pragma once

#include "model/chapters.h"

namespace orbly {

/// The 3D side of a chapter map: its landscape, level buttons, avatar and the view that follows them.
void BuildLevelMapWorld(const Chapter& chapter);

}  // namespace orbly
