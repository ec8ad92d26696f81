#pragma once

#include <cstdint>

#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace orbly {

/// Blinks: now and then swaps the face on the second material of its object's `MeshRenderer`. Any other face
/// that is put there stays until it is taken away.
class Swap_Tex final : public Component {
 public:
  /// Faces with different seeds blink at different moments.
  explicit Swap_Tex(std::uint64_t seed) : random_(seed) {}

  Sprite Face1;         ///< Eyes open.
  Sprite Face2;         ///< Eyes shut.
  float change = 0.1f;  ///< Seconds between draws.
  int eStab = 95;       ///< A draw of 0 to 99 above this shuts the eyes.

  void OnUpdate() override;

 private:
  Random random_;
  float ctime = 0;  ///< Seconds since the last draw.
};

}  // namespace orbly
