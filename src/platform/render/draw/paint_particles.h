#pragma once

#include "platform/render/draw/brush.h"
#include "platform/render/particle_system.h"

namespace orbly {

/// Works out each living particle from the system's seed and age, and paints it.
void PaintParticles(const ParticleSystem& system, const Brush& brush, TextureCache& textures);

}  // namespace orbly
