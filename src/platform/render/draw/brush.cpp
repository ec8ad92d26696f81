/*
 * Turns rectangles and colours of one flat renderer into clip-space vertices for the shared batch.
 * The constructor multiplies the item's world matrix by the camera's view-projection once, and the
 * corners then go through that product. The item, list and batch are held by reference and must
 * outlive the brush.
 */
#include "platform/render/draw/brush.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

std::uint8_t ToByte(float share) {
  return static_cast<std::uint8_t>(std::lround(share * 255));
}

}  // namespace

Brush::Brush(const DrawItem& item, const DrawList& list, Vec2 viewport_pixels, QuadBatch& batch)
    : item_(item),
      list_(list),
      viewport_pixels_(viewport_pixels),
      batch_(batch),
      to_clip_(list.view_projection * item.world) {}

Brush::Corners Brush::CornersOf(const Rect& area) const {
  return {FromLocal({area.min.x, area.max.y}), FromLocal(area.max), FromLocal({area.max.x, area.min.y}),
          FromLocal(area.min)};
}

// Multiplies the colour by its alpha. A cover of 0 leaves what lies behind undimmed under
// premultiplied blending, so the colour adds to it: white at opacity 0.5 gives 128, 128, 128, 128,
// or 128, 128, 128, 0 when additive.
Pixel Brush::Shade(Color color, bool additive) const {
  const Color mixed = glm::clamp(color * item_.flat->color, 0.f, 1.f);
  const float alpha = mixed.a * item_.opacity;
  const float cover = additive || item_.flat->additive ? 0 : alpha;
  return {ToByte(mixed.r * alpha), ToByte(mixed.g * alpha), ToByte(mixed.b * alpha), ToByte(cover)};
}

void Brush::Paint(const SpriteTexture& source, const Corners& corners, Pixel left, Pixel right) const {
  // An additive shade has alpha 0, so it counts as blended even on an opaque texture.
  const bool hides_what_is_behind = source.texture->opaque() && left.a == 255 && right.a == 255;
  const auto [uv_min, uv_max] = source.uv;
  batch_.Add({source.texture, !hides_what_is_behind, item_.flat->depth_tested, item_.clip},
             {{{corners[0], uv_min, left},
               {corners[1], {uv_max.x, uv_min.y}, right},
               {corners[2], uv_max, right},
               {corners[3], {uv_min.x, uv_max.y}, left}}});
}

float Brush::PixelsPerLocalUnit() const {
  const Vec4 origin = FromLocal({0, 0});
  return std::max(PixelsBetween(origin, FromLocal({1, 0})), PixelsBetween(origin, FromLocal({0, 1})));
}

float Brush::PixelsBetween(const Vec4& a, const Vec4& b) const {
  // A point level with or behind the camera has no place on the screen, so the distance counts as
  // 0.
  if (a.w <= 0 || b.w <= 0) return 0;
  // The view is 2 units wide after the division by w, hence the half: a distance of 1 across 800
  // pixels is 400.
  return glm::length((Vec2(a) / a.w - Vec2(b) / b.w) * viewport_pixels_ / 2.f);
}

}  // namespace orbly
