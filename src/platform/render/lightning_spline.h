#pragma once

#include "platform/base/random.h"
#include "platform/scene/scene_object.h"

#include <vector>

namespace orbly {

/// Makes each LineRenderer on its object's children a writhing bolt through some objects. The bolt runs along
/// its path as it appears.
class LightningSpline final : public Component {
 public:
  /// Objects that are gone, or were already passed, are left out.
  std::vector<Ref<SceneObject>> path;
  /// Seconds until the bolt reaches the end of its path.
  float strike_time = 0.25f;

  void OnEnable() override;
  void OnUpdate() override;

 private:
  std::vector<Vec3> Stops() const;
  std::vector<Vec3> Zigzag(const std::vector<Vec3>& stops);

  float age_ = 0;
  float next_shape_at_ = 0;
  Random jitter_{1};
};

}  // namespace orbly
