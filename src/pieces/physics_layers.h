#pragma once

namespace orbly {

// The layers of the pieces' colliders. Those of the bubbles are in `G`.
inline constexpr int kReflectorLayer = 12;  ///< Bounce pads and windmill sails.
inline constexpr int kSchemeLayer = 13;
inline constexpr int kLaserLayer = 14;
inline constexpr int kMonsterLayer = 15;
inline constexpr int kPotLayer = 16;  ///< Pots, pens, the counting zone and the walls that lead down to them.

/// Tells the physics what the shot, falling bubbles, monsters and pieces can touch.
void SetUpPhysicsLayers();

}  // namespace orbly
