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
void AddStarfish(MeshBuilder& mesh, Vec3 at, float turn, Color color);
/// A low bank of snow.
void AddSnowdrift(MeshBuilder& mesh, Vec3 at, float size);
/// A small holly bush under snow, with red berries.
void AddHolly(MeshBuilder& mesh, Vec3 at, float size, Random& random);
/// A red sled left in the snow, its front (at first towards the viewer) turned by `turn` degrees.
void AddSled(MeshBuilder& mesh, Vec3 at, float turn);
/// A star of glowing stone set in the ground, with a soft halo round it.
void AddStarStone(MeshBuilder& mesh, Vec3 at, float turn, Color glow);
void AddPumpkin(MeshBuilder& mesh, Vec3 at, float size);
void AddHayBale(MeshBuilder& mesh, Vec3 at, float turn);
/// A low bed of soil with flowers in rows, edged with stones.
void AddFlowerBed(MeshBuilder& mesh, Vec3 at, Random& random);
/// A small pond with lily pads and stones on its rim; `water` is its colour.
void AddPond(MeshBuilder& mesh, Vec3 at, float radius, Color water, Random& random);
/// A striped hut on stilts, for the beach.
void AddBeachHut(MeshBuilder& mesh, Vec3 at, Color stripes);
/// A plank pier running out along +x from `at`, `length` long, with posts standing in the water.
void AddPier(MeshBuilder& mesh, Vec3 at, float length, float water_level);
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
