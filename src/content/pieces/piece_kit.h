#pragma once

#include "model/bubble.h"
#include "model/constants.h"
#include "platform/render/sprite_renderer.h"

#include <string>
#include <string_view>

namespace orbly {

// Sorting orders on a board.
inline constexpr int kBubbleOrder = -1;
inline constexpr int kPieceOrder = 0;    ///< A picture that covers the cells of its piece.
inline constexpr int kMonsterOrder = 1;  ///< What reaches over its neighbours.

/// From a cell to the cell up-right of it.
inline const Vec2 kUpRightCell(G::radius, G::radius * 1.7320508f);

/// A picture of the atlas "board"; none for an empty id.
inline Sprite BoardSprite(std::string_view id) {
  return id.empty() ? Sprite() : Sprite("board/" + std::string(id));
}

/// Makes `object` a bubble of one cell.
inline SpriteRenderer& MakeBubble(SceneObject& object, std::string_view sprite = {}) {
  object.SetLocalScale(kBubbleScale);
  object.Add<Bubble>();
  return object.Add<SpriteRenderer>(BoardSprite(sprite), kBubbleOrder);
}

/// Makes `object` the bubble of a larger piece, whose pictures and colliders are at their true size.
inline SpriteRenderer& MakePiece(SceneObject& object, std::string_view sprite = {}) {
  object.Add<Bubble>();
  return object.Add<SpriteRenderer>(BoardSprite(sprite), kPieceOrder);
}

/// A child that shows a picture of the atlas "board".
inline SceneObject& AddPicture(SceneObject& parent, std::string_view name, std::string_view sprite, int order,
                               Vec2 position = Vec2(0)) {
  return AddSprite(parent, name, BoardSprite(sprite), position, order).object();
}

}  // namespace orbly
