/*
 * Turns a line's points into ribs, which are cuts across the band with a centre, a side vector and
 * a colour, and paints a strip between each two neighbours. Neighbouring strips share a rib, so
 * they meet without a gap. A line with a sprite is cut into picture tiles along its length; a
 * plain one is painted as two halves with a smooth outer edge.
 */
#include "platform/render/draw/line_painter.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

/// A cut across the band.
struct Rib {
  Vec3 centre;
  Vec3 side;  ///< From the centre to the band's left edge.
  Color color;
  float along;  ///< The length of the line up to here.
};

Image EdgeImage() {
  Image image(1, 2);
  image.At(0, 1) = {255, 255, 255, 255};
  return image;
}

std::vector<Rib> RibsOf(const LineRenderer& line, Vec3 view_direction) {
  std::vector<Rib> ribs;
  for (const Vec3& point : line.points) {
    const float along = ribs.empty() ? 0 : ribs.back().along + glm::distance(ribs.back().centre, point);
    // Drops a point that adds no length. The ribs' lengths therefore rise strictly, which gives
    // each segment a direction and keeps the division in Between from being one by zero.
    if (ribs.empty() || along > ribs.back().along) ribs.push_back({point, {}, {}, along});
  }
  if (ribs.size() < 2) return {};

  const auto left_of = [&](std::size_t segment) {
    return Normalized(glm::cross(view_direction, ribs[segment + 1].centre - ribs[segment].centre));
  };
  for (std::size_t i = 0; i < ribs.size(); ++i) {
    // The segments before and after the rib; at either end of the line both are the one segment
    // there.
    const Vec3 before = left_of(std::max<std::size_t>(i, 1) - 1);
    const Vec3 mitre = Normalized(before + left_of(std::min(i, ribs.size() - 2)));
    constexpr float kSharpestMitre = 0.5f;
    const float share = ribs[i].along / ribs.back().along;
    const float width = glm::mix(line.start_width, line.end_width, share);
    // Dividing by the cosine keeps the band's width through a bend: at a right angle a half width
    // of 5 becomes 7.07. The limit stops a sharp bend from growing a spike, as the side gets at
    // most twice the half width.
    ribs[i].side = mitre * (width / 2 / std::max(glm::dot(mitre, before), kSharpestMitre));
    ribs[i].color = glm::mix(line.start_color, line.end_color, share);
  }
  return ribs;
}

Rib Between(const Rib& a, const Rib& b, float along) {
  const float share = (along - a.along) / (b.along - a.along);
  return {glm::mix(a.centre, b.centre, share), glm::mix(a.side, b.side, share),
          glm::mix(a.color, b.color, share), along};
}

/// Paints the strip whose top and bottom edges lie at these multiples of the ribs' `side`.
void PaintStrip(const Rib& a, const Rib& b, float top, float bottom, const SpriteTexture& source,
                const Brush& brush) {
  const auto at = [&](const Rib& rib, float across) {
    return brush.FromWorld(rib.centre + rib.side * across);
  };
  brush.Paint(source, {at(a, top), at(b, top), at(b, bottom), at(a, bottom)}, brush.Shade(a.color),
              brush.Shade(b.color));
}

void PaintTiled(const Rib& a, const Rib& b, const SpriteTexture& source, float tile, const Brush& brush) {
  // Tiles are counted from the start of the line, so the pattern runs on across joints. With tiles
  // of 10, a segment from 15 to 32 is cut into 15 to 20, 20 to 30 and 30 to 32, which show the
  // picture's second half, all of it and its first fifth.
  for (auto number = static_cast<int>(a.along / tile); static_cast<float>(number) * tile < b.along;
       ++number) {
    const float start = static_cast<float>(number) * tile;
    const float from = std::max(a.along, start), to = std::min(b.along, start + tile);
    SpriteTexture part = source;
    part.uv.min.x = glm::mix(source.uv.min.x, source.uv.max.x, (from - start) / tile);
    part.uv.max.x = glm::mix(source.uv.min.x, source.uv.max.x, (to - start) / tile);
    PaintStrip(Between(a, b, from), Between(a, b, to), 1, -1, part, brush);
  }
}

/// Each half of the band maps one texel of `edge` to one pixel, so that it fades over exactly one pixel.
void PaintPlain(const Rib& a, const Rib& b, const gl::Texture& edge, const Brush& brush) {
  const Rib middle = Between(a, b, (a.along + b.along) / 2);
  const float pixels =
      brush.PixelsBetween(brush.FromWorld(middle.centre), brush.FromWorld(middle.centre + middle.side));
  // Also leaves out a segment whose middle is behind the camera, and guards the division by
  // `pixels` below.
  if (pixels <= 0) return;
  constexpr float kTexel = 0.5f;
  // The fade is centred on the true edge, half a pixel to either side. For a half width of 4
  // pixels the strip reaches 4.5, where v is 0.25, the centre of the clear texel; one pixel
  // further in v is 0.75, the centre of the white one. From there on v must hold the white texel,
  // so the texture has to clamp.
  const float reach = pixels + 0.5f;
  const SpriteTexture source{&edge, {{0, kTexel / 2}, {1, kTexel / 2 + reach * kTexel}}};
  for (const float side : {1.f, -1.f}) PaintStrip(a, b, side * reach / pixels, 0, source, brush);
}

}  // namespace

LinePainter::LinePainter() : edge_(EdgeImage()) {}

void LinePainter::Paint(const LineRenderer& line, const Brush& brush, TextureCache& textures) const {
  const std::vector<Rib> ribs = RibsOf(line, brush.ViewDirection());
  for (std::size_t i = 1; i < ribs.size(); ++i) {
    if (line.sprite) {
      // Without a tile length the picture is stretched once over the whole line. That length is
      // above zero, since there are at least two ribs here.
      const float tile = line.tile_length > 0 ? line.tile_length : ribs.back().along;
      PaintTiled(ribs[i - 1], ribs[i], textures.Find(line.sprite), tile, brush);
    } else {
      PaintPlain(ribs[i - 1], ribs[i], edge_, brush);
    }
  }
}

}  // namespace orbly
