#pragma once

#include "platform/render/draw/brush.h"
#include "platform/render/line_renderer.h"

namespace orbly {

/// Paints lines as bands that face the camera, with mitred joints.
class LinePainter {
 public:
  LinePainter();

  void Paint(const LineRenderer& line, const Brush& brush, TextureCache& textures) const;

 private:
  /// A clear texel above a white one: the smooth edge of a plain band.
  gl::Texture edge_;
};

}  // namespace orbly
