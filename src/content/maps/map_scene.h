#pragma once

#include "platform/scene/resources.h"

namespace orbly {

/// The five chapter maps, "MainMenuScene" to "MainMenuScene5".
void RegisterMapScenes(Resources& resources);

}  // namespace orbly
