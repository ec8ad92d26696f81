/*
 * Turns anchors, pivot and offsets into a local position and a size. Each setter changes fields
 * and then calls Layout, which also goes down through the children; a child without a
 * RectTransform ends the descent there. A parent without one counts as a rectangle of size zero.
 */
#include "platform/ui/rect_transform.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

namespace orbly {

Vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
  return parent ? parent->Size() : Vec2(0);
}

Vec2 RectTransform::Size() const {
  return (anchor_max - anchor_min) * ParentSize() + size_delta;
}

Rect RectTransform::Offsets() const {
  return {anchored_position - size_delta * pivot, anchored_position + size_delta * (1.f - pivot)};
}

RectTransform& RectTransform::SetOffsets(const Rect& offsets) {
  size_delta = offsets.Size();
  anchored_position = offsets.min + size_delta * pivot;
  Layout();
  return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
  // The size grows one for one with size_delta, so adding the difference is enough: 380 wide with
  // a delta of -20, asked for 300, gets a delta of -100.
  size_delta += size - Size();
  Layout();
  return *this;
}

RectTransform& RectTransform::PinTo(Vec2 point, Vec2 offset) {
  anchor_min = anchor_max = pivot = point;
  anchored_position = offset;
  Layout();
  return *this;
}

RectTransform& RectTransform::StretchAcross() {
  anchor_min.x = size_delta.x = 0;
  anchor_max.x = 1;
  Layout();
  return *this;
}

RectTransform& RectTransform::Fill() {
  anchor_min = Vec2(0);
  anchor_max = Vec2(1);
  return SetOffsets({});
}

void RectTransform::Layout() {
  const Vec2 size = Size();
  const Vec2 pivot_in_parent =
      (glm::mix(anchor_min, anchor_max, pivot) - 0.5f) * ParentSize() + anchored_position;
  // Positions count from the parent's centre. This steps from the pivot to the rectangle's own
  // centre: pivot 0 and width 100 add 50.
  object().SetLocalPosition(Vec3(pivot_in_parent + (0.5f - pivot) * size, 0));
  if (auto* sprite = object().Get<SpriteRenderer>()) sprite->size = size;
  if (auto* widget = object().Get<Widget>()) widget->size = size;
  for (SceneObject* child : object().children()) {
    if (auto* rect = child->Get<RectTransform>()) rect->Layout();
  }
}

}  // namespace orbly
