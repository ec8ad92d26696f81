#pragma once

#include "platform/ui/overlay.h"
#include "platform/ui/rect_transform.h"

namespace orbly {

/// At its start, moves a container clear of whatever covers the top of the screen, such as a notch.
class UIPositionNative final : public Component {
 public:
  Ref<RectTransform> RectCavas;  ///< The canvas.
  Ref<CanvasScaler> UIScaler;
  Ref<RectTransform> ContainerUI;
  float UIWidth = 1280;  ///< A container on the left or right edge moves outwards by half of this.
  Vec2 Offset{0};

  void OnStart() override;

 private:
  void SetUI(float top_inset);
  float AnchoredX() const;
};

}  // namespace orbly
