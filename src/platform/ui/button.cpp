/*
 * Turns touch callbacks into a pressed state, animates the face when that state changes, and
 * clicks on release inside.
 */
#include "platform/ui/button.h"

namespace orbly {

SceneObject& Button::face() {
  if (!face_) face_ = object().AddChild("Face");
  return *face_;
}

void Button::OnTouchBegan(Vec2 /*screen_point*/) {
  SetPressed(true);
}

void Button::OnTouchHeld(Vec2 screen_point) {
  SetPressed(Covers(screen_point));
}

void Button::OnTouchEnded(bool inside) {
  SetPressed(false);
  if (inside && on_click) on_click();
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  // Ends the earlier scale tween, so that two do not write the same scale; the next starts from
  // the present size.
  squash_.Kill();
  squash_ = pressed ? ScaleTo(face(), {0.95f, 0.86f, 1}, 0.05f)
                    : ScaleTo(face(), Vec3(1), 0.45f).SetEase(Ease::kOutElastic);
}

}  // namespace orbly
