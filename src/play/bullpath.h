#pragma once

#include <vector>

#include "platform/tween/tween.h"

namespace orbly {

/// The two ways between the next bubble's slot and the launch point.
class bullpath : public Component {
 public:
  enum class Way { kToLauncher, kBack };

  std::vector<Vec3> path;       ///< To the launch point.
  std::vector<Vec3> path_back;  ///< To the slot.

  /// Carries `bubble` from where it is along one of the ways.
  void move(SceneObject& bubble, Way way) const {
    FollowPath(bubble, way == Way::kToLauncher ? path : path_back, 0.5f, {.resolution = 5});
  }
};

}  // namespace orbly
