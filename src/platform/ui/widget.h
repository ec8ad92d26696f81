#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace orbly {

/// A rectangle that takes the touches that begin on it. Of several, the one drawn last takes the touch, which
/// is then `Touch::captured` until it ends. A plain Widget only keeps touches from what lies under it.
class Widget : public Component {
 public:
  /// Wider and higher than any screen.
  static constexpr float kBoundless = 6000;

  explicit Widget(Vec2 area_size = Vec2(kBoundless)) : size(area_size) {}

  Vec2 size;  ///< Centred on the object.

  /// Whether the screen point lies in this widget, in every ClipArea above it, and nothing above it is
  /// leaving.
  bool Covers(Vec2 screen_point) const;

  // The touch that this widget took, in screen pixels.
  virtual void OnTouchBegan(Vec2 /*screen_point*/) {}
  /// Once a frame, moved or not.
  virtual void OnTouchHeld(Vec2 /*screen_point*/) {}
  /// `inside`: the finger was lifted while this was still the topmost widget under it.
  virtual void OnTouchEnded(bool /*inside*/) {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// A screen point in the space of this widget's object.
  Vec2 ToLocal(Vec2 screen_point) const;
};

/// The topmost widget at a screen point, on the overlay or in the game; null when there is none.
Widget* WidgetAt(Vec2 screen_point);

/// Whether one of the game's own widgets lies under the pointer.
bool IsPointerOverWidget();
/// Whether a widget on `kOverlayLayer`, such as an advertisement, lies under the pointer.
bool IsPointerOverOverlay();

}  // namespace orbly
