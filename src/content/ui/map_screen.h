#pragma once

#include "model/chapters.h"

namespace orbly {

/// The flat side of a chapter map: `MainMenu` with its top bar, buttons and panels.
void BuildMapScreen(const Chapter& chapter);

}  // namespace orbly
