#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

namespace orbly {

/// Moves `content` up and down under a finger and lets it glide on. A touch on a widget inside it stays that
/// widget's until it has moved far enough to be a drag.
class ScrollView final : public Widget {
 public:
  /// The local y of `scrolled` stays from `lowest` to `highest`.
  ScrollView(Vec2 area_size, SceneObject& scrolled, float lowest, float highest)
      : Widget(area_size), content(scrolled), min_y(lowest), max_y(highest) {}

  Ref<SceneObject> content;
  float min_y;
  float max_y;

  /// Sets the content's local y, within its limits.
  void ScrollTo(float y);
  void StopMovement() { velocity_ = 0; }
  /// It is moving by itself, too fast for anything in it to be aimed at.
  bool IsGliding() const;
  /// Whether a touch between these screen points is a drag rather than a tap.
  bool IsDrag(Vec2 from, Vec2 to) const;

  void OnTouchBegan(Vec2 screen_point) override;
  void OnTouchHeld(Vec2 screen_point) override;
  void OnTouchEnded(bool inside) override;
  void OnUpdate() override;

 private:
  bool held_ = false;
  float finger_y_ = 0;
  float velocity_ = 0;
};

}  // namespace orbly
