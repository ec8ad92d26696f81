/*
 * Turns a cat's look and pose into what the mesh renderer draws: a mesh with two simpler versions,
 * three materials and the bones. The look is used up in the constructor, while the stored pose is
 * read anew by Bones and MaterialOf.
 */
#include "content/cats/cat_figure.h"

#include "content/cats/cat_mesh.h"

namespace orbly {

CatFigure::CatFigure(const CatLook& look, const CatPose& pose) : pose_(pose) {
  // The array is indexed by the numeric value of CatMood, so the moods must run from 0 to 3.
  for (std::size_t mood = 0; mood < faces_.size(); ++mood) {
    faces_[mood] = Sprite(look.FaceSprite(static_cast<CatMood>(mood)));
  }
  // The builders capture the look by value, so they do not depend on the caller's object staying
  // alive.
  mesh = SharedMesh([look] { return CatMesh(look, kNearCatDetail); });
  simpler_meshes = {{118, SharedMesh([look] { return CatMesh(look, kFarCatDetail); })},
                    {210, SharedMesh([look] { return CatMesh(look, kMiddleCatDetail); })}};
  outline_width = kCatOutlineWidth;

  const CatFur& fur = look.fur;
  // Relies on the shadow having the highest material index.
  materials.resize(kShadowMaterial + 1);
  materials[kCoatMaterial] = {
      .texture = Sprite(look.CoatSprite()),
      .dyes = {{Rgb(fur.ground), Rgb(fur.marking), Rgb(fur.second_marking), Rgb(fur.pale)}}};
  materials[kFaceMaterial] = {.texture = faces_.front(), .lit = false, .transparent = true};
  materials[kShadowMaterial] = {.lit = false, .transparent = true};
}

// Holds every pose, whichever way the cat is turned.
Bounds CatFigure::LocalBounds() const {
  return {{-0.95f, -0.2f, -0.95f}, {0.95f, 1.65f, 0.95f}};
}

std::vector<Mat4> CatFigure::Bones() const {
  const CatBones bones = BonesFor(pose_);
  return {bones.begin(), bones.end()};
}

MeshMaterial CatFigure::MaterialOf(std::size_t part) const {
  MeshMaterial material = MeshRenderer::MaterialOf(part);
  const auto face = [this](CatMood mood) { return faces_[static_cast<std::size_t>(mood)]; };
  // A sad face is recognised by its texture, with no flag to keep in step. The change goes into a
  // copy, so the stored material stays as it was.
  if (part == kFaceMaterial && pose_.mood != CatMood::kNormal && material.texture != face(CatMood::kSad)) {
    material.texture = face(pose_.mood);
  }
  return material;
}

}  // namespace orbly
