#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace orbly {

/// Lays its object out as a rectangle within the rectangle of its parent. The object stands at the centre of
/// the rectangle, and its sprite and its widget, if it has them, take the rectangle's size.
///
/// Call `Layout` after changing a field of one that is running.
class RectTransform final : public Component {
 public:
  // The anchors are two corners of the parent's rectangle, from (0, 0) at its lower left to (1, 1).
  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};           ///< The point of this rectangle, 0 to 1, that `anchored_position` places.
  Vec2 anchored_position{0};  ///< From the same point of the span between the anchors.
  Vec2 size_delta{0};         ///< How much larger than that span the rectangle is.

  Vec2 Size() const;
  /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
  Rect Offsets() const;

  // Each of these lays out at once.
  RectTransform& SetOffsets(const Rect& offsets);
  RectTransform& SetSize(Vec2 size);
  /// Puts both anchors and the pivot at `point`, `offset` away from the same point of the parent.
  RectTransform& PinTo(Vec2 point, Vec2 offset = Vec2(0));
  /// Takes the parent's whole width, or its whole rectangle.
  RectTransform& StretchAcross();
  RectTransform& Fill();

  /// Places this rectangle and those of its children.
  void Layout();

  void OnEnable() override { Layout(); }

 private:
  Vec2 ParentSize() const;
};

}  // namespace orbly
