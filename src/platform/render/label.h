#pragma once

#include "platform/render/renderer.h"

#include <string>
#include <utility>

namespace orbly {

enum class Font {
  kHeading,   ///< Cherry Bomb: headings and numbers.
  kSentence,  ///< Dosis ExtraBold.
};

enum class TextAlign { kLeft, kCentre, kRight };

struct TextStyle {
  Font font = Font::kHeading;
  float size = 24;  ///< Of the em, in the object's units.
  Color fill = kWhite;
  float outline_width = 0;
  Color outline = kWhite;
  /// A copy of the text is drawn behind it at this offset, when `shadow` has any alpha.
  Vec2 shadow_offset{0, -2};
  Color shadow{0};
  /// The object's origin is the left end, the middle or the right end of the lines, and always at half
  /// height.
  TextAlign align = TextAlign::kCentre;
  float line_spacing = 1.15f;
};

/// Draws UTF-8 text.
class Label final : public FlatRenderer {
 public:
  explicit Label(std::string shown = {}, const TextStyle& text_style = {})
      : text(std::move(shown)), style(text_style) {}

  std::string text;
  TextStyle style;
  /// The text shrinks until it fits into this box. 0 leaves a side unbounded.
  Vec2 box{0};
  /// Breaks lines between words at the width of `box`.
  bool wrap = false;

  /// A generous guess that needs no font.
  Bounds LocalBounds() const override {
    const float reach = style.size * static_cast<float>(text.size() + 1);
    const Vec3 half(box.x > 0 ? box.x + style.size : reach, box.y > 0 ? box.y : reach, 0);
    return {-half, half};
  }
};

}  // namespace orbly
