#pragma once

#include "model/level_format.h"

namespace orbly {

class BubbleManager;
class SceneObject;

/// Fills the empty main board from a level's grid, and the sub-boards on its anchors from their own file.
/// Returns how many bubbles the main board got.
int BuildBoard(BubbleManager& level, const LevelData& cells);

/// Gives a bubble the collider that the monsters of a drop level come to rest on.
void MakeSolid(SceneObject& bubble);

}  // namespace orbly
