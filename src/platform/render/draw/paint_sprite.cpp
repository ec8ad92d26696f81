#include "platform/render/draw/paint_sprite.h"

#include <algorithm>

namespace orbly {
namespace {

/// Where one axis of a sprite is cut, in rising position: its two ends and the two slice lines between.
struct Cuts {
  std::array<float, 4> at;     ///< In the object's space.
  std::array<float, 4> share;  ///< How far across the picture.
};

/// Cuts a picture `length` long, with borders at its start and end, that is stretched over `from`..`to`.
Cuts Cut(float from, float to, float length, Vec2 borders, bool reversed) {
  if (reversed) std::swap(borders.x, borders.y);
  const float both = borders.x + borders.y;
  const Vec2 drawn = both > to - from ? borders * (to - from) / both : borders;
  Cuts cuts{{from, from + drawn.x, to - drawn.y, to}, {0, borders.x / length, 1 - borders.y / length, 1}};
  if (reversed) {
    for (float& share : cuts.share) share = 1 - share;
  }
  return cuts;
}

}  // namespace

void PaintSprite(const SpriteRenderer& renderer, const Brush& brush, TextureCache& textures) {
  if (!renderer.sprite) return;
  const SpriteTexture whole = textures.Find(renderer.sprite);
  const Rect extent = renderer.Extent();
  const Vec2 size = renderer.sprite.size();
  const Vec4 slice = renderer.size ? renderer.sprite.info()->slice : Vec4(0);
  const Cuts columns = Cut(extent.min.x, extent.max.x, size.x, {slice.x, slice.z}, renderer.flip_x);
  // A picture's rows run downwards.
  const Cuts rows = Cut(extent.min.y, extent.max.y, size.y, {slice.y, slice.w}, !renderer.flip_y);
  const float filled_to = glm::mix(extent.min.x, extent.max.x, renderer.fill);
  const Pixel shade = brush.Shade();

  for (std::size_t x = 0; x < 3; ++x) {
    const float left = columns.at[x], right = std::min(columns.at[x + 1], filled_to);
    if (right <= left) continue;
    const float right_share =
        glm::mix(columns.share[x], columns.share[x + 1], (right - left) / (columns.at[x + 1] - left));
    for (std::size_t y = 0; y < 3; ++y) {
      if (rows.at[y + 1] <= rows.at[y]) continue;
      const Rect uv{glm::mix(whole.uv.min, whole.uv.max, Vec2(columns.share[x], rows.share[y + 1])),
                    glm::mix(whole.uv.min, whole.uv.max, Vec2(right_share, rows.share[y]))};
      brush.Paint({whole.texture, uv}, brush.CornersOf({{left, rows.at[y]}, {right, rows.at[y + 1]}}), shade);
    }
  }
}

}  // namespace orbly
