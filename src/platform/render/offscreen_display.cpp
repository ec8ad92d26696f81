/*
 * Renders a scene into a texture in a context of its own and reads the picture back. Drawing and
 * capturing go through `graphics()`, which creates the OpenGL objects on first use and makes their
 * context current on each call.
 */
#include "platform/render/offscreen_display.h"

#include <GLES3/gl3.h>

#include "platform/render/draw/scene_renderer.h"
#include "platform/render/gl/offscreen_context.h"

namespace orbly {

struct OffscreenDisplay::Graphics {
  explicit Graphics(glm::ivec2 size) : picture(size), target(picture) {}

  // Declared first, so that it is built before the objects that need it and destroyed after them.
  gl::OffscreenContext context;
  gl::Texture picture;
  gl::Framebuffer target;
  SceneRenderer renderer;
};

OffscreenDisplay::OffscreenDisplay(Vec2 size) : size_(size) {}

OffscreenDisplay::~OffscreenDisplay() {
  // The members are destroyed after this body and need their own context current.
  if (graphics_) graphics_->context.MakeCurrent();
}

void OffscreenDisplay::Draw(const SceneObject& root) {
  Graphics& own = graphics();
  // The counter is shared and keeps running, so a frame's calls are a difference.
  const std::uint64_t calls_before = gl::Geometry::DrawCalls();
  own.renderer.Draw(root, own.target.name(), {{0, 0}, own.target.size()});
  glFinish();
  draw_calls_ = static_cast<int>(gl::Geometry::DrawCalls() - calls_before);
}

void OffscreenDisplay::ReleaseUnusedTextures() {
  if (graphics_) graphics().renderer.ReleaseUnused();
}

Image OffscreenDisplay::Capture() {
  return graphics().target.Read();
}

std::size_t OffscreenDisplay::texture_bytes() const {
  return graphics_ ? graphics_->renderer.textures().bytes() : 0;
}

OffscreenDisplay::Graphics& OffscreenDisplay::graphics() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>(glm::ivec2(size_));
  graphics_->context.MakeCurrent();
  return *graphics_;
}

}  // namespace orbly
