#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

#include <optional>
#include <utility>

namespace orbly {

/// Draws a sprite with its pivot at the object's origin.
class SpriteRenderer final : public FlatRenderer {
 public:
  explicit SpriteRenderer(Sprite shown = {}, int order = 0) : sprite(std::move(shown)) {
    sorting_order = order;
  }

  Sprite sprite;
  /// Stretches the sprite to this size; the borders of a nine-slice sprite keep their thickness.
  std::optional<Vec2> size;
  /// Only this share of the width is drawn, from the left.
  float fill = 1;
  bool flip_x = false;
  bool flip_y = false;

  /// The rectangle that the whole sprite covers, in the object's space.
  Rect Extent() const {
    if (!sprite) return {};
    const Vec2 stretch =
        size.value_or(sprite.size()) / sprite.size() * Vec2(flip_x ? -1 : 1, flip_y ? -1 : 1);
    const Vec2 a = sprite.info()->extent.min * stretch;
    const Vec2 b = sprite.info()->extent.max * stretch;
    return {glm::min(a, b), glm::max(a, b)};
  }

  Bounds LocalBounds() const override {
    const Rect extent = Extent();
    return {Vec3(extent.min, 0), Vec3(extent.max, 0)};
  }
};

/// A new child of `parent` that shows `sprite`.
inline SpriteRenderer& AddSprite(SceneObject& parent, std::string_view name, Sprite sprite,
                                 Vec2 position = Vec2(0), int order = 0) {
  return parent.AddChild(name, Vec3(position, 0)).Add<SpriteRenderer>(std::move(sprite), order);
}

}  // namespace orbly
