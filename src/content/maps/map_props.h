#pragma once

#include "platform/base/random.h"
#include "platform/render/mesh_builder.h"

// The things that stand on the chapter maps, modelled into a landscape's mesh at a place on the ground. Each
// stands on its origin, faces -z (the viewer) and is about as big as `size` says, in world units. Mesh part 0
// is lit, part 1 glows, part 2 is see-through: water, glass and the soft shadows under everything.

namespace orbly {

inline constexpr int kLitPart = 0;
inline constexpr int kGlowPart = 1;
inline constexpr int kClearPart = 2;

struct Foliage {
  Color shade;  ///< The leaves' lower side.
  Color light;  ///< Their upper side.
};

void AddShadow(MeshBuilder& mesh, Vec3 at, float radius);

// Plants.
void AddRoundTree(MeshBuilder& mesh, Vec3 at, float size, const Foliage& leaves, Random& random);
void AddPine(MeshBuilder& mesh, Vec3 at, float size, const Foliage& needles, bool snowy);
void AddPalm(MeshBuilder& mesh, Vec3 at, float size, Random& random);
void AddBush(MeshBuilder& mesh, Vec3 at, float size, const Foliage& leaves);
void AddFlowers(MeshBuilder& mesh, Vec3 at, Random& random, bool glowing = false);
void AddMushroom(MeshBuilder& mesh, Vec3 at, float size, Color cap, bool glowing = false);
void AddCrystal(MeshBuilder& mesh, Vec3 at, float size, Color color);

// Things.
void AddRock(MeshBuilder& mesh, Vec3 at, float size, Color color);
void AddFence(MeshBuilder& mesh, Vec3 from, Vec3 to);
void AddLantern(MeshBuilder& mesh, Vec3 at, Color glow);
void AddUmbrella(MeshBuilder& mesh, Vec3 at, Color stripes);
void AddSnowman(MeshBuilder& mesh, Vec3 at);
void AddLog(MeshBuilder& mesh, Vec3 at, float turn);
/// A plank bridge over a stream, across the way from `from` to `to`.
void AddBridge(MeshBuilder& mesh, Vec3 from, Vec3 to, float width);

/// An arch over the path, facing the way ahead, with flags on its posts.
void AddArch(MeshBuilder& mesh, Vec3 at, float half_width, Color ribbon);

// Landmarks, about 3 to 6 tall.
void AddWindmill(MeshBuilder& mesh, Vec3 at);
void AddCottage(MeshBuilder& mesh, Vec3 at, Color roof);
void AddLighthouse(MeshBuilder& mesh, Vec3 at);
void AddBoat(MeshBuilder& mesh, Vec3 at, Color hull);
void AddCabin(MeshBuilder& mesh, Vec3 at);
void AddMountain(MeshBuilder& mesh, Vec3 at, float size, bool snowcap);
void AddIgloo(MeshBuilder& mesh, Vec3 at);
void AddGazebo(MeshBuilder& mesh, Vec3 at);
void AddMoonTower(MeshBuilder& mesh, Vec3 at);

}  // namespace orbly
