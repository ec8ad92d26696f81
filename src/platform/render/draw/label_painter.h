#pragma once

#include "platform/render/draw/brush.h"
#include "platform/render/label.h"
#include "platform/render/text/glyph_atlas.h"

namespace orbly {

/// Paints labels with glyphs that are rasterised for the size they have on the screen.
class LabelPainter {
 public:
  /// Throws std::runtime_error when a font is missing.
  LabelPainter();

  void Paint(const Label& label, const Brush& brush);
  void EndFrame() { glyphs_.ClearIfCrowded(); }

 private:
  FontFace heading_;
  FontFace sentence_;
  GlyphAtlas glyphs_;
};

}  // namespace orbly
