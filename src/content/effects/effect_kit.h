#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

#include <string_view>
#include <vector>

namespace orbly {

// The parts that effects are made of. Sizes are diameters in world units, times are seconds.

using Palette = std::vector<Color>;

/// Sorting orders: effects cover the board, and pictures in flight cover the effects.
inline constexpr int kEffectOrder = 10;
inline constexpr int kFlyingOrder = 14;

inline const Color kSunshine = Rgb(0xffe066);
inline const Color kFlame = Rgb(0xff8324);
inline const Color kFrost = Rgb(0xc9f0ff);
/// Six of the bubble colours, a little lighter.
Palette RainbowPalette();

/// One of the white pictures of the atlas "effects".
Sprite Particle(std::string_view shape);

/// One picture that swells to `size` as it fades: a glow, a ring, a bang.
Emitter Swell(std::string_view shape, Color color, float size, float life);
/// Small pictures thrown out to about `reach` from the centre, where they shrink away.
Emitter Scatter(std::string_view shape, Palette colors, int count, float size, float reach, float life);
/// As Scatter, but the pieces tumble and fall.
Emitter Debris(std::string_view shape, Palette colors, int count, float size, float reach, float life);
/// Soft clouds that billow out and thin away.
Emitter Smoke(Palette colors, int count, float size, float reach, float life);
/// Sparks that keep appearing `radius` from the centre, for a looping system.
Emitter Twinkle(Palette colors, float radius);
Emitter Delayed(Emitter emitter, float seconds);

/// Plays the emitters on `object`, the later ones on top.
ParticleSystem& AddParticles(SceneObject& object, std::vector<Emitter> emitters, int order = kEffectOrder);
/// The same, and the object goes with its last particle.
void AddOneShot(SceneObject& object, std::vector<Emitter> emitters);

/// A child that shows a particle picture `size` across.
SceneObject& AddTinted(SceneObject& parent, std::string_view shape, Color color, float size, int order);
/// A clip that `object` plays whenever it is shown.
AnimationClip& AddMotion(SceneObject& object, float length);
/// Turns `object` without end, anticlockwise for a positive speed.
void AddSpin(SceneObject& object, float degrees_per_second);

}  // namespace orbly
