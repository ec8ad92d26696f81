#pragma once

#include <functional>

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/widget.h"

namespace orbly {

/// Squashes while it is pressed, and fires when the finger is lifted inside it.
class Button final : public Widget {
 public:
  using Action = std::function<void()>;

  Button(Vec2 area_size, Action action) : Widget(area_size), on_click(std::move(action)) {}

  Action on_click;

  /// The child that squashes, so that the touch area keeps its size: whatever the button shows goes below it.
  SceneObject& face();

  void OnTouchBegan(Vec2 screen_point) override;
  void OnTouchHeld(Vec2 screen_point) override;
  void OnTouchEnded(bool inside) override;

 private:
  void SetPressed(bool pressed);

  Ref<SceneObject> face_;
  Tween squash_;
  bool pressed_ = false;
};

}  // namespace orbly
