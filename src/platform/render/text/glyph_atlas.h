#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <map>
#include <tuple>

#include "platform/render/draw/texture_cache.h"
#include "platform/render/text/font_face.h"

namespace orbly {

/// Where a glyph's picture is, and where it goes.
struct Glyph {
  SpriteTexture source;  ///< Without a texture for a glyph that has no ink.
  Rect extent;           ///< In ems from the pen's place on the baseline.
};

/// Keeps the glyphs that were drawn lately in shared textures.
class GlyphAtlas {
 public:
  /// A glyph that is sharp at `pixels_per_em` on the screen, grown by `grow` ems on every side.
  const Glyph& Find(const FontFace& font, char32_t letter, float pixels_per_em, float grow);

  /// Forgets every glyph once they fill many textures. Call it between frames only.
  void ClearIfCrowded();

 private:
  Glyph Store(const GlyphImage& picture, int em);

  /// By font, letter, pixels to the em, and growth in fractions of a pixel.
  std::map<std::tuple<const FontFace*, char32_t, int, int>, Glyph> glyphs_;
  std::deque<gl::Texture> pages_;
  glm::ivec2 pen_{};  ///< The next free place on the last page's open shelf.
  int shelf_height_ = 0;
};

}  // namespace orbly
