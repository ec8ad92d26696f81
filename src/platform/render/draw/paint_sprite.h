#pragma once

#include "platform/render/draw/brush.h"
#include "platform/render/sprite_renderer.h"

namespace orbly {

/// One quad, or up to nine for a stretched nine-slice sprite.
void PaintSprite(const SpriteRenderer& renderer, const Brush& brush, TextureCache& textures);

}  // namespace orbly
