/*
 * Measures the strip above the safe area once, at the start, and shifts the container by it
 * according to its anchors.
 */
#include "services/house_ads/ui_position_native.h"

#include "platform/render/display.h"
#include "platform/scene/scene_object.h"

namespace orbly {

void UIPositionNative::OnStart() {
  const Display& display = Display::Get();
  // Converts pixels to canvas units: a strip of 100 pixels at a scale of 2 becomes 50 units.
  const float rectScale = RectCavas->object().LocalScale().x * UIScaler->ScaleFactor();
  SetUI((display.Size().y - display.SafeArea().max.y) / rectScale);
}

void UIPositionNative::SetUI(float top_inset) {
  if (!ContainerUI) return;
  const Vec2 anchors(ContainerUI->anchor_min.y, ContainerUI->anchor_max.y);
  // Stretched from bottom to top: the lower edge goes to the bottom and only the upper one is
  // lowered. An inset of 50 and an Offset.y of 10 give -60.
  if (anchors == Vec2(0, 1)) {
    const Rect offsets = ContainerUI->Offsets();
    ContainerUI->SetOffsets({{offsets.min.x, 0}, {offsets.max.x, -(top_inset + Offset.y)}});
    return;
  }
  // A container at the bottom ignores the top inset.
  const bool at_bottom = anchors == Vec2(0, 0);
  ContainerUI->anchored_position = {AnchoredX(), at_bottom ? Offset.y : Offset.y - top_inset};
  ContainerUI->Layout();
}

float UIPositionNative::AnchoredX() const {
  const Vec2 anchors(ContainerUI->anchor_min.x, ContainerUI->anchor_max.x);
  // With a UIWidth of 1280 and no offset, the left edge gives -640 and the right edge 640.
  if (anchors == Vec2(0, 0)) return Offset.x - UIWidth / 2;
  if (anchors == Vec2(0, 1) || anchors.x == 0.5f) return Offset.x;
  return anchors.x == 1 ? Offset.x + UIWidth / 2 : 0;
}

}  // namespace orbly
