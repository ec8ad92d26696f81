#pragma once

#include "model/chapters.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The life of a map, below `parent`: bees or owls that fly their rounds, and flowers with faces that blink
/// and sway.
void AddMapCreatures(const Chapter& chapter, SceneObject& parent);

}  // namespace orbly
