#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/render/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace orbly {

/// A white picture of one glyph.
struct GlyphImage {
  Image image;
  glm::ivec2 top_left{};  ///< In pixels from the pen's place on the baseline, y up.
};

/// A font file. Measures are in ems.
class FontFace {
 public:
  /// Throws std::runtime_error if the file is no font.
  explicit FontFace(const std::string& path);

  float Advance(char32_t letter) const;
  /// The height of a capital letter.
  float cap_height() const { return cap_height_; }

  /// The glyph at `em` pixels to the em, grown by `grow` pixels on every side.
  GlyphImage Rasterise(char32_t letter, int em, float grow) const;

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  FT_FaceRec_* face_ = nullptr;  ///< Goes with the library.
  float cap_height_ = 0;
};

}  // namespace orbly
