#pragma once

#include <vector>

#include "platform/render/label.h"
#include "platform/render/text/font_face.h"

namespace orbly {

/// A label's letters in their places.
struct TextLayout {
  struct Letter {
    char32_t code;
    Vec2 pen;  ///< On the baseline, in the label's space.
  };

  std::vector<Letter> letters;
  float em = 0;  ///< The style's size, or less where the text had to shrink.
};

/// Breaks, shrinks and aligns the text. The block is centred on the height of its capitals.
TextLayout LayOut(const Label& label, const FontFace& font);

}  // namespace orbly
