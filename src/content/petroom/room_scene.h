#pragma once

#include "model/scene_names.h"

namespace orbly {

class Resources;

/// The pet room "InDoorScene" and its cats.
void RegisterPetRoom(Resources& resources);

}  // namespace orbly
