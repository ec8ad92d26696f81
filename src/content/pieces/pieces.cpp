/*
 * Sets up the physics layers, then has each group add its templates to the resources.
 */
#include "content/pieces/pieces.h"

#include "pieces/physics_layers.h"

namespace orbly {

void RegisterPieces(Resources& resources) {
  SetUpPhysicsLayers();
  RegisterBubbles(resources);
  RegisterDeflectors(resources);
  RegisterMonsters(resources);
  RegisterPots(resources);
}

}  // namespace orbly
