#include "platform/render/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orbly {
namespace {

constexpr int kSubpixels = 64;

FT_Library NewLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  return library;
}

/// How much of each pixel a shape covers, row by row from the top.
using Coverage = std::vector<std::uint8_t>;

Coverage Fill(FT_Library library, FT_Outline& outline, glm::ivec2 top_left, glm::ivec2 size) {
  Coverage coverage(static_cast<std::size_t>(size.x) * size.y);
  FT_Bitmap bitmap{};
  bitmap.rows = size.y;
  bitmap.width = size.x;
  bitmap.pitch = size.x;
  bitmap.buffer = coverage.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Translate(&outline, FT_Pos{-top_left.x} * kSubpixels, FT_Pos{size.y - top_left.y} * kSubpixels);
  FT_Outline_Get_Bitmap(library, &outline, &bitmap);
  return coverage;
}

/// Stamps a soft-edged disc on every pixel of the shape's edge, which must be more than `radius` + 1 pixels
/// from the border. Stroking the contours instead leaves holes where a counter is smaller than the radius.
Coverage Grown(const Coverage& shape, int width, float radius) {
  struct DiscPixel {
    int offset;
    int cover;  ///< Added to the edge pixel's own, which tells where in that pixel the edge runs.
  };
  std::vector<DiscPixel> disc;
  const int reach = static_cast<int>(radius) + 1;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const auto cover = static_cast<int>((radius - std::hypot(x, y)) * 255);
      if (cover > -255) disc.push_back({y * width + x, cover});
    }
  }
  Coverage grown = shape;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const std::uint8_t* ink = &shape[i];
    if (*ink == 0 || std::min({ink[-1], ink[1], ink[-width], ink[width]}) == 255) continue;
    std::uint8_t* centre = &grown[i];
    for (const auto [offset, cover] : disc) {
      centre[offset] = static_cast<std::uint8_t>(std::clamp<int>(cover + *ink, centre[offset], 255));
    }
  }
  return grown;
}

}  // namespace

FontFace::FontFace(const std::string& path) : library_(NewLibrary(), FT_Done_FreeType) {
  if (FT_New_Face(library_.get(), path.c_str(), 0, &face_) != 0 ||
      FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE) != 0) {
    throw std::runtime_error("cannot read the font " + path);
  }
  cap_height_ = static_cast<float>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
}

float FontFace::Advance(char32_t letter) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face_, FT_Get_Char_Index(face_, letter), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face_->units_per_EM;
}

GlyphImage FontFace::Rasterise(char32_t letter, int em, float grow) const {
  FT_Set_Pixel_Sizes(face_, 0, em);
  if (FT_Load_Char(face_, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline& outline = face_->glyph->outline;
  if (outline.n_points == 0) return {};

  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // A clear border keeps neighbours in the atlas from showing when the glyph is filtered.
  const int margin = static_cast<int>(grow) + 3;
  const auto pixels = [](FT_Pos subpixels) { return static_cast<int>(subpixels / kSubpixels); };
  const glm::ivec2 size(pixels(box.xMax) - pixels(box.xMin) + 2 * margin,
                        pixels(box.yMax) - pixels(box.yMin) + 2 * margin);
  GlyphImage glyph{Image(size.x, size.y), {pixels(box.xMin) - margin, pixels(box.yMax) + margin}};
  Coverage coverage = Fill(library_.get(), outline, glyph.top_left, size);
  if (grow > 0) coverage = Grown(coverage, size.x, grow);
  std::transform(coverage.begin(), coverage.end(), glyph.image.pixels.begin(), [](std::uint8_t cover) {
    return Pixel{cover, cover, cover, cover};
  });
  return glyph;
}

}  // namespace orbly
