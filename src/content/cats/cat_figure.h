#pragma once

#include "content/cats/cat_looks.h"
#include "platform/render/mesh_renderer.h"

namespace orbly {

/// Draws a cat of one look in one pose. Its second material is the face.
class CatFigure : public MeshRenderer {
 public:
  CatFigure(const CatLook& look, const CatPose& pose);

  Bounds LocalBounds() const override;
  std::vector<Mat4> Bones() const override;
  /// A pose's mood shows on the face, unless the face has been made sad.
  MeshMaterial MaterialOf(std::size_t part) const override;

 protected:
  mutable CatPose pose_;  ///< As it was last drawn.

 private:
  std::array<Sprite, 4> faces_;  ///< By CatMood.
};

}  // namespace orbly
