/*
 * Lays out a label's text and paints it in up to three coats: shadow, outline, fill. Each coat
 * covers all the letters before the next begins, so no letter's outline lies over its neighbour's
 * fill.
 */
#include "platform/render/draw/label_painter.h"

#include "platform/base/assets.h"
#include "platform/render/text/text_layout.h"

namespace orbly {

LabelPainter::LabelPainter()
    : heading_(AssetPath("fonts/CherryBomb-Regular.otf")),
      sentence_(AssetPath("fonts/Dosis-ExtraBold.otf")) {}

void LabelPainter::Paint(const Label& label, const Brush& brush) {
  const TextStyle& style = label.style;
  const FontFace& font = style.font == Font::kHeading ? heading_ : sentence_;
  const TextLayout layout = LayOut(label, font);
  if (layout.letters.empty()) return;
  // Glyphs are looked up by their size on the screen, so a label that is scaled up gets finer
  // ones.
  const float pixels_per_em = layout.em * brush.PixelsPerLocalUnit();

  const auto paint_coat = [&](Color color, float grow, Vec2 offset) {
    const Pixel shade = brush.Shade(color);
    for (const TextLayout::Letter& letter : layout.letters) {
      const Glyph& glyph = glyphs_.Find(font, letter.code, pixels_per_em, grow);
      if (!glyph.source.texture) continue;
      const Vec2 pen = letter.pen + offset;
      brush.Paint(glyph.source,
                  brush.CornersOf({pen + glyph.extent.min * layout.em, pen + glyph.extent.max * layout.em}),
                  shade);
    }
  };
  // A share of the em, as the laid-out em may differ from the style's size: an outline of 4 at
  // size 40 is 0.1.
  const float rim = style.outline_width / style.size;
  // The shadow grows by the same rim, so it matches the outlined letters.
  if (style.shadow.a > 0) paint_coat(style.shadow, rim, style.shadow_offset * (layout.em / style.size));
  if (rim > 0) paint_coat(style.outline, rim, Vec2(0));
  paint_coat(style.fill, 0, Vec2(0));
}

}  // namespace orbly
