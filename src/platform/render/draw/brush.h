#pragma once

#include "platform/render/draw/draw_list.h"
#include "platform/render/draw/quad_batch.h"
#include "platform/render/draw/texture_cache.h"

namespace orbly {

/// Puts the quads of one flat renderer into the batch, with its transform, colour and clip box.
class Brush {
 public:
  Brush(const DrawItem& item, const DrawList& list, Vec2 viewport_pixels, QuadBatch& batch);

  /// The corners of a quad in clip space: top left, top right, bottom right, bottom left.
  using Corners = std::array<Vec4, 4>;

  Vec4 FromLocal(Vec2 point) const { return to_clip_[0] * point.x + to_clip_[1] * point.y + to_clip_[3]; }
  Vec4 FromWorld(Vec3 point) const { return list_.view_projection * Vec4(point, 1); }
  /// The corners of a rectangle in the renderer's own space.
  Corners CornersOf(const Rect& area) const;

  /// `color` under the renderer's colour and opacity, as a vertex holds it.
  Pixel Shade(Color color = kWhite, bool additive = false) const;

  /// Draws `source` between the corners, shaded from its left edge to its right.
  void Paint(const SpriteTexture& source, const Corners& corners, Pixel left, Pixel right) const;
  void Paint(const SpriteTexture& source, const Corners& corners, Pixel shade) const {
    Paint(source, corners, shade, shade);
  }

  /// How many pixels one unit of the renderer's own space covers.
  float PixelsPerLocalUnit() const;
  /// How far apart two points of clip space are on the screen.
  float PixelsBetween(const Vec4& a, const Vec4& b) const;
  /// The way the camera looks, in the world.
  Vec3 ViewDirection() const { return {list_.view[0][2], list_.view[1][2], list_.view[2][2]}; }

 private:
  const DrawItem& item_;
  const DrawList& list_;
  Vec2 viewport_pixels_;
  QuadBatch& batch_;
  Mat4 to_clip_;
};

}  // namespace orbly
