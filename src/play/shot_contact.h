#pragma once

#include "model/bubble.h"

namespace orbly {

class BubbleManager;
class SubBoard;

/// The share of a diameter within which a shot touches a bubble.
inline constexpr float collisionEpsilon = 0.82f;
/// A shot is tested against the lowest row and this many above it, and is lost beyond them.
inline constexpr int kContactRows = 12;

/// What a shot meets at a point.
struct ShotContact {
  Bubble* collider_ball = nullptr;  ///< The bubble that stops it, or null.
  SubBoard* sub_board = nullptr;    ///< That bubble's board, unless it is the main board.
  bool Bounce = false;              ///< It has sunk into a bounce bubble, which is about to turn it.

  explicit operator bool() const { return collider_ball != nullptr; }
};

/// `x`, moved in as far as a shot must be to clear the side walls.
float BetweenWalls(const LBRect& bounds, float x);

/// Moves `point` on by one flight step. True when it met a side wall: then it lies against that wall and
/// `direction` is reflected.
bool StepBetweenWalls(const LBRect& bounds, Vec2& point, Vec2& direction);

/// The contact test of the flight. It passes over the pieces that act on a shot through their own bodies.
ShotContact IsCollidingOthers(BubbleManager& level, Vec3 position, Bubble::Type shot);

/// The contact test of the guide line, which ends at anything.
ShotContact IsCollidingOthers2(BubbleManager& level, Vec3 position);

}  // namespace orbly
