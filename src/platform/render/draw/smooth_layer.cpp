/*
 * Draws into a multisampled framebuffer and hands the result on as a textured quad. `Begin` clears
 * and scissors the area, and `End` resolves the samples into `picture_` and queues a quad over the
 * same pixels.
 */
#include "platform/render/draw/smooth_layer.h"

#include <GLES3/gl3.h>

namespace orbly {
namespace {

constexpr int kSamples = 4;

}  // namespace

SmoothLayer::SmoothLayer(glm::ivec2 size) : samples_(size, kSamples), picture_(size), resolved_(picture_) {}

void SmoothLayer::Begin(const ScreenBox& area) {
  // Clip space is 2 wide, so at 800 pixels one pixel is 0.0025.
  const glm::vec2 one_pixel = 2.f / glm::vec2(samples_.size());
  area_ = viewport().Part(area.low - one_pixel, area.high + one_pixel);
  samples_.Bind();
  viewport().Use();
  area_.Scissor();
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothLayer::End(QuadBatch& batch) {
  const glm::ivec2 low = area_.corner, high = area_.corner + area_.size;
  // A blit obeys the scissor, which drawing since `Begin` may have narrowed. Only the draw
  // framebuffer is rebound next; the samples stay bound for reading.
  area_.Scissor();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.name());
  glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);

  const auto corner = [this](int x, int y) {
    const glm::vec2 uv = glm::vec2(x, y) / glm::vec2(picture_.size());
    return QuadVertex{{uv * 2.f - 1.f, 0, 1}, uv, {255, 255, 255, 255}};
  };
  batch.Add({.texture = &picture_},
            {corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)});
}

}  // namespace orbly
