/*
 * Places the letters of a label: the text is decoded to code points, broken into lines, shrunk to
 * the box and aligned. Breaking and fitting work in ems, so the box is divided by the em under
 * trial, and positions are scaled by the final em only at the end. Lines are views into the
 * decoded text, which therefore has to outlive them.
 */
#include "platform/render/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>
#include <utility>

namespace orbly {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Widths are in ems.
struct Line {
  std::u32string_view text;
  float width = 0;
};

std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string text;
  for (const unsigned char byte : bytes) {
    // The count of leading ones tells the kind of byte: one marks a continuation, which adds six
    // bits to the last code point, and any other count starts a new one. The bytes c3 a9 give 3,
    // then 3 << 6 | 0x29 = 0xe9. A continuation with nothing before it is dropped.
    const int leading_ones = std::countl_one(byte);
    const char32_t payload = byte & (0x7f >> leading_ones);
    if (leading_ones != 1) {
      text.push_back(payload);
    } else if (!text.empty()) {
      text.back() = text.back() << 6 | payload;
    }
  }
  return text;
}

/// Breaks at every newline, and at the last space that keeps a line within `limit`. A longer word stays
/// whole.
std::vector<Line> BreakLines(std::u32string_view text, const FontFace& font, float limit) {
  std::vector<Line> lines;
  std::size_t start = 0;
  float width = 0;
  Line up_to_space;
  // Runs one step past the end with a newline of its own, which flushes the last line; empty text
  // thus gives one empty line, and the result is never empty.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char32_t letter = i < text.size() ? text[i] : U'\n';
    if (letter == U' ' || letter == U'\n') {
      // up_to_space is the line as it stood at the previous space. With every letter and space 1
      // em wide and a limit of 5, "ab cd ef" reaches width 8 at its end, so "ab cd" is pushed,
      // start moves to 6 and the width left is 8 - 5 - 1 = 2.
      if (width > limit && !up_to_space.text.empty()) {
        lines.push_back(up_to_space);
        start += up_to_space.text.size() + 1;
        width -= up_to_space.width + font.Advance(U' ');
      }
      up_to_space = {text.substr(start, i - start), width};
    }
    width += font.Advance(letter);
    if (letter == U'\n') {
      lines.push_back(std::exchange(up_to_space, {}));
      start = i + 1;
      width = 0;
    }
  }
  return lines;
}

/// The largest em at which the lines, with `rim` ems of outline around them, fit into `box`.
float FittingEm(const std::vector<Line>& lines, Vec2 box, float line_spacing, float rim) {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  const float height = 1 + static_cast<float>(lines.size() - 1) * line_spacing;
  // Lines without width put no limit on the em from the side, which also avoids a division by zero
  // when there is no rim.
  return std::min(width > 0 ? box.x / (width + 2 * rim) : kUnbounded, box.y / height);
}

float LeftEnd(TextAlign align, float width) {
  return align == TextAlign::kLeft ? 0 : align == TextAlign::kCentre ? -width / 2 : -width;
}

}  // namespace

TextLayout LayOut(const Label& label, const FontFace& font) {
  const TextStyle& style = label.style;
  if (style.size <= 0) return {};
  const std::u32string text = DecodeUtf8(label.text);
  const Vec2 box(label.box.x > 0 ? label.box.x : kUnbounded, label.box.y > 0 ? label.box.y : kUnbounded);
  const float rim = style.outline_width / style.size;

  // Smaller letters break into fewer lines, so wrapped text shrinks by steps until its lines fit.
  constexpr float kShrinkStep = 0.95f;
  // A line that just fits can come out a hair below em through rounding; without the slack that
  // would cost another shrink step.
  constexpr float kRoundingSlack = 0.999f;
  TextLayout layout;
  std::vector<Line> lines;
  for (float em = style.size;; em *= kShrinkStep) {
    lines = BreakLines(text, font, label.wrap ? box.x / em - 2 * rim : kUnbounded);
    layout.em = std::min(em, FittingEm(lines, box, style.line_spacing, rim));
    // Unwrapped lines do not depend on em, so one pass settles them. Wrapped ones are accepted
    // only if they fit at the em they were broken for.
    if (!label.wrap || layout.em >= em * kRoundingSlack) break;
  }

  // Centres the span from the top line's capitals to the last baseline. With a capital height of
  // 0.7 and a spacing of 1.2, two lines get the baselines 0.25 and -0.95, so the capitals reach
  // from 0.95 to -0.95.
  float baseline = (static_cast<float>(lines.size() - 1) * style.line_spacing - font.cap_height()) / 2;
  for (const Line& line : lines) {
    // The rim counts as part of the line, so the outline, not the letter, meets the aligned edge.
    float x = LeftEnd(style.align, line.width + 2 * rim) + rim;
    for (const char32_t letter : line.text) {
      layout.letters.push_back({letter, Vec2(x, baseline) * layout.em});
      x += font.Advance(letter);
    }
    baseline -= style.line_spacing;
  }
  return layout;
}

}  // namespace orbly
