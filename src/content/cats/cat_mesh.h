#pragma once

#include "content/cats/cat_looks.h"
#include "platform/render/mesh_builder.h"

namespace orbly {

enum CatMaterial { kCoatMaterial, kFaceMaterial, kTrinketMaterial, kShadowMaterial };

/// Segments in a circle for a cat in close-up, at the launcher, and across a room.
inline constexpr int kNearCatDetail = 24, kMiddleCatDetail = 12, kFarCatDetail = 8;

inline constexpr float kCatOutlineWidth = 0.015f;

/// A cat's skinned mesh, for the bones of cat_rig.h and the materials above.
Mesh CatMesh(const CatLook& look, int detail);

/// What a cat wears, modelled about the middle of its neck and of its head.
void AddNeckwear(MeshBuilder& mesh, Neckwear neckwear, Color color);
void AddHeadwear(MeshBuilder& mesh, Headwear headwear, Color color);

}  // namespace orbly
