#pragma once

#include "model/bubble.h"
#include "platform/render/sprite.h"

namespace orbly {

/// The picture of a kind that the plain bubble can show; no sprite for any other.
Sprite BubbleSprite(BubbleKind kind);

// Both make a child of `parent`, and colour 1 for `None`.

/// A bubble or piece for a cell of any board.
Bubble& MakeBoardBubble(BubbleKind kind, Vec3 position, SceneObject& parent);
/// A bubble for the launcher: a colour from the pool, or a booster or reward with its own look.
Bubble& MakeShooterBubble(BubbleKind kind, Vec3 position, SceneObject& parent);

}  // namespace orbly
