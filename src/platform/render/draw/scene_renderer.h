#pragma once

#include <optional>
#include <span>

#include "platform/render/draw/draw_list.h"
#include "platform/render/draw/label_painter.h"
#include "platform/render/draw/line_painter.h"
#include "platform/render/draw/mesh_painter.h"
#include "platform/render/draw/smooth_layer.h"

namespace orbly {

/// Draws scenes with the OpenGL context that is current throughout its life.
///
/// Each camera's things are drawn in their order. The stretch from its first mesh to the last thing that
/// needs depth goes through a SmoothLayer; everything else goes straight to the target.
class SceneRenderer {
 public:
  /// Draws into `viewport` of a framebuffer (0: the window's), and fills the rest of it with a dark border.
  void Draw(const SceneObject& root, unsigned framebuffer, const gl::Viewport& viewport);
  void ReleaseUnused();

  const TextureCache& textures() const { return textures_; }

 private:
  void DrawCamera(const DrawList& list);
  void DrawInLayer(std::span<const DrawItem> items, const DrawList& list);
  /// Queues the mesh with those before it; see MeshPainter.
  void DrawMesh(const DrawItem& item, const DrawList& list);
  void FlushMeshes();
  void PaintFlat(const DrawItem& item, const DrawList& list);
  void BindTarget() const;

  TextureCache textures_;
  QuadBatch batch_;
  LabelPainter labels_;
  LinePainter lines_;
  std::optional<SmoothLayer> layer_;
  std::optional<MeshPainter> meshes_;

  unsigned framebuffer_ = 0;
  gl::Viewport viewport_;
};

}  // namespace orbly
