#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace orbly {

/// Draws one thing of every kind that the renderer draws, in every state, behind a cover for a single
/// frame, and then takes itself away. A software driver compiles its programs for each state on first use,
/// and builds its buffers when they are first drawn into; this pays for both while the game boots, and not
/// in the first frame of the first scene that needs them.
class DrawingWarmUp final : public Component {
 public:
  /// `shared_sprites` come from the pages that every scene draws: they are drawn under the cover as well, so
  /// that those pages are read while booting.
  explicit DrawingWarmUp(std::vector<Sprite> shared_sprites = {})
      : shared_sprites_(std::move(shared_sprites)) {}

  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<Sprite> shared_sprites_;
  std::uint64_t made_in_frame_ = 0;
};

}  // namespace orbly
