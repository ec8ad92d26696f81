/*
 * Draws a tree of scene objects, one camera's list after another, into a framebuffer. Flat items
 * become quads in a shared batch, while meshes wait in a queue of their own; each queue is flushed
 * before the other is filled, which keeps the items in order. The batch is also flushed before the
 * target changes or is cleared, since its quads are meant for the target as it was.
 */
#include "platform/render/draw/scene_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/draw/paint_particles.h"
#include "platform/render/draw/paint_sprite.h"

namespace orbly {
namespace {

const Color kBorder = Rgb(0x2b1822);

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool IsMesh(const DrawItem& item) {
  return item.flat == nullptr;
}

bool NeedsDepth(const DrawItem& item) {
  return IsMesh(item) || item.flat->depth_tested;
}

}  // namespace

void SceneRenderer::Draw(const SceneObject& root, unsigned framebuffer, const gl::Viewport& viewport) {
  framebuffer_ = framebuffer;
  viewport_ = viewport;
  BindTarget();
  // The scissor would limit the clear, and earlier drawing may have left it on.
  glDisable(GL_SCISSOR_TEST);
  Clear(kBorder);
  for (const DrawList& list : GatherDrawLists(root)) DrawCamera(list);
  // Must come before the caches end their frame: queued quads point to textures that `EndFrame`
  // may erase.
  batch_.Flush(viewport_);
  textures_.EndFrame();
  labels_.EndFrame();
}

void SceneRenderer::ReleaseUnused() {
  textures_.ReleaseUnused();
}

void SceneRenderer::DrawCamera(const DrawList& list) {
  if (list.camera->background) {
    // Quads queued by earlier cameras must land before the clear, or they would show on top of
    // this background.
    batch_.Flush(viewport_);
    viewport_.Scissor();
    Clear(*list.camera->background);
  }
  const std::vector<DrawItem>& items = list.items;
  for (auto item = items.begin(); item != items.end();) {
    if (IsMesh(*item)) {
      // `base()` gives the place just after the last item that needs depth. This item is a mesh,
      // so that place lies beyond it and the loop moves on. For sprite, mesh, sprite, mesh, label,
      // the layer takes the second to fourth items and the label is painted directly.
      const auto flat_again = std::find_if(items.rbegin(), items.rend(), NeedsDepth).base();
      DrawInLayer({item, flat_again}, list);
      item = flat_again;
    } else {
      PaintFlat(*item++, list);
    }
  }
}

void SceneRenderer::DrawInLayer(std::span<const DrawItem> items, const DrawList& list) {
  // Empties the batch for the target first. It may also still hold the quad of an earlier layer,
  // whose picture would be overwritten here, or destroyed if the size has changed.
  batch_.Flush(viewport_);
  if (!layer_ || layer_->viewport().size != viewport_.size) layer_.emplace(viewport_.size);
  ScreenBox area;
  for (const DrawItem& item : items) area.Include(Project(item.bounds, list.view_projection));
  layer_->Begin(area);
  for (const DrawItem& item : items) IsMesh(item) ? DrawMesh(item, list) : PaintFlat(item, list);
  // At most one of the two queues holds anything here, so the order of these flushes does not
  // matter, but both must precede `End`, which copies the samples.
  FlushMeshes();
  batch_.Flush(layer_->viewport());
  layer_->End(batch_);
  BindTarget();
}

void SceneRenderer::DrawMesh(const DrawItem& item, const DrawList& list) {
  batch_.Flush(layer_->viewport());
  if (!meshes_) meshes_.emplace();
  meshes_->Draw(dynamic_cast<const MeshRenderer&>(*item.renderer),
                {item.world, list.view, list.projection, Vec2(viewport_.size), item.opacity, textures_,
                 layer_->viewport().Part(item.clip.low, item.clip.high)});
}

void SceneRenderer::FlushMeshes() {
  if (meshes_) meshes_->Flush();
}

void SceneRenderer::PaintFlat(const DrawItem& item, const DrawList& list) {
  FlushMeshes();
  const Brush brush(item, list, Vec2(viewport_.size), batch_);
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.flat)) {
    PaintSprite(*sprite, brush, textures_);
  } else if (const auto* label = dynamic_cast<const Label*>(item.flat)) {
    labels_.Paint(*label, brush);
  } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(item.flat)) {
    PaintParticles(*particles, brush, textures_);
  } else if (const auto* line = dynamic_cast<const LineRenderer*>(item.flat)) {
    lines_.Paint(*line, brush, textures_);
  }
}

void SceneRenderer::BindTarget() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  viewport_.Use();
}

}  // namespace orbly
