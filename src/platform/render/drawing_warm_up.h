#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace orbly {

/// Draws one thing of every kind that the renderer draws, in every state, behind a cover for a single
/// frame, and then takes itself away. A software driver compiles its programs for each state on first use,
/// and builds its buffers when they are first drawn into; this pays for both while the game boots, and not
/// in the first frame of the first scene that needs them.
class DrawingWarmUp final : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::uint64_t made_in_frame_ = 0;
};

}  // namespace orbly
