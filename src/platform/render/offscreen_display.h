#pragma once

#include <cstddef>
#include <memory>

#include "platform/render/display.h"
#include "platform/render/image.h"

namespace orbly {

/// A display in memory, for tests and tools. It needs no display server, and OpenGL starts only with its
/// first frame: until then it costs nothing.
class OffscreenDisplay final : public Display {
 public:
  explicit OffscreenDisplay(Vec2 size);
  ~OffscreenDisplay() override;

  Vec2 Size() const override { return size_; }
  /// Returns when the last pixel is drawn. Throws std::runtime_error on a machine without OpenGL ES 3.
  void Draw(const SceneObject& root) override;
  void ReleaseUnusedTextures() override;

  /// The last frame drawn.
  Image Capture();
  /// How many draw calls the last frame took.
  int draw_calls() const { return draw_calls_; }
  /// How much the loaded atlas pages hold, without their mipmaps.
  std::size_t texture_bytes() const;

 private:
  struct Graphics;
  /// Started, and with its context current.
  Graphics& graphics();

  Vec2 size_;
  std::unique_ptr<Graphics> graphics_;
  int draw_calls_ = 0;
};

}  // namespace orbly
