#include "platform/render/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <stdexcept>

namespace orbly {
namespace {

constexpr int kSubpixels = 64;

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)>;

FT_Library NewLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  return library;
}

/// The band that reaches `radius` pixels to both sides of the loaded glyph's contours.
OwnedGlyph Stroke(FT_GlyphSlot slot, float radius) {
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(slot->library, &stroker);
  FT_Stroker_Set(stroker, static_cast<FT_Fixed>(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) == 0) FT_Glyph_Stroke(&glyph, stroker, /*destroy=*/true);
  FT_Stroker_Done(stroker);
  return {glyph, FT_Done_Glyph};
}

/// Adds the outline's coverage to the glyph's picture.
void Paint(FT_Library library, FT_Outline& outline, GlyphImage& glyph) {
  Image& image = glyph.image;
  std::vector<unsigned char> coverage(image.pixels.size());
  FT_Bitmap bitmap{};
  bitmap.rows = image.height;
  bitmap.width = image.width;
  bitmap.pitch = image.width;
  bitmap.buffer = coverage.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Translate(&outline, FT_Pos{-glyph.top_left.x} * kSubpixels,
                       FT_Pos{image.height - glyph.top_left.y} * kSubpixels);
  FT_Outline_Get_Bitmap(library, &outline, &bitmap);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    const auto white = static_cast<std::uint8_t>(std::min(255, image.pixels[i].a + coverage[i]));
    image.pixels[i] = {white, white, white, white};
  }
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
  GlyphImage glyph{Image(pixels(box.xMax) - pixels(box.xMin) + 2 * margin,
                         pixels(box.yMax) - pixels(box.yMin) + 2 * margin),
                   {pixels(box.xMin) - margin, pixels(box.yMax) + margin}};
  if (grow > 0) {
    if (const OwnedGlyph band = Stroke(face_->glyph, grow)) {
      Paint(library_.get(), reinterpret_cast<FT_OutlineGlyph>(band.get())->outline, glyph);
    }
  }
  Paint(library_.get(), outline, glyph);
  return glyph;
}

}  // namespace orbly
