/*
 * Looks the level up by object name on each call, giving null without that object.
 */
#include "pieces/level.h"

#include "platform/scene/scene_object.h"

namespace orbly {

Level* Level::Find() {
  const SceneObject* controller = FindObject("Controller");
  return controller ? controller->Get<Level>() : nullptr;
}

}  // namespace orbly
