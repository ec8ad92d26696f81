#pragma once

#include "platform/render/sprite_renderer.h"

namespace orbly {

/// Stretches a nine-slice sprite from the left over a share of its full length, easing after each change.
class ProgressBar final : public Component {
 public:
  /// `fill` lies centred on this object when the bar is full.
  ProgressBar(SpriteRenderer& fill, Vec2 full_size) : fill_(fill), full_size_(full_size) {}

  float value() const { return value_; }
  /// Clamped to 0..1.
  void SetValue(float value);

  void OnEnable() override;
  void OnUpdate() override;

 private:
  void Draw(float share);

  Ref<SpriteRenderer> fill_;
  Vec2 full_size_;
  float value_ = 0;
  float drawn_ = 0;
};

}  // namespace orbly
