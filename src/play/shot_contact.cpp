/*
 * Advances a point between the side walls and finds the bubble it meets. Both contact tests ask
 * the main grid first and the sub-boards only if nothing was met there.
 */
#include "play/shot_contact.h"

#include <algorithm>
#include <cmath>

#include "play/bubble_manager.h"
#include "play/main_board.h"

namespace orbly {
namespace {

constexpr float kBounceEpsilon = 0.3f;

ShotContact SubBoardContact(BubbleManager& level, Vec3 position) {
  const auto contact = level.board().sub_boards().FindContact(position, collisionEpsilon);
  return contact ? ShotContact{contact->bubble, contact->board} : ShotContact{};
}

}  // namespace

float BetweenWalls(const LBRect& bounds, float x) {
  return std::clamp(x, bounds.left + G::radius, bounds.right() - G::radius);
}

bool StepBetweenWalls(const LBRect& bounds, Vec2& point, Vec2& direction) {
  point += G::bubbleSpeed * direction;
  const float inside = BetweenWalls(bounds, point.x);
  if (inside == point.x) return false;
  // The sign is taken from the way back inside, not flipped: 4 units past the right limit gives
  // -4, so the direction turns left, and a repeated call cannot turn it outward again.
  direction.x = std::copysign(direction.x, inside - point.x);
  point.x = inside;
  return true;
}

ShotContact IsCollidingOthers(BubbleManager& level, Vec3 position, Bubble::Type shot) {
  const auto bounces = [shot](const Bubble& bubble) {
    return IsBounceCell(bubble.type) && !IgnoresBounce(shot);
  };
  const bool leaving_track = level.steering()._shooterEnergy;
  Bubble* const met = level.grid().FindNearBottom(kContactRows, [&](const Bubble& bubble) {
    // Windmill cells and schemes never stop a shot here, nor do track cells while it is leaving a
    // track.
    if (IsWindmillCell(bubble.type) || IsScheme(bubble.type)) return false;
    if (leaving_track && IsEnergyTrackCell(bubble.type)) return false;
    return Misc::IsCloseEnough(position, bubble.position(),
                               bounces(bubble) ? kBounceEpsilon : collisionEpsilon);
  });
  if (!met) return SubBoardContact(level, position);
  // A bounce reports no bubble, only the flag.
  return bounces(*met) ? ShotContact{.Bounce = true} : ShotContact{met};
}

// Applies none of the exemptions above: whatever bubble is close enough counts, at the ordinary
// distance.
ShotContact IsCollidingOthers2(BubbleManager& level, Vec3 position) {
  Bubble* const met = level.grid().FindNearBottom(kContactRows, [&](const Bubble& bubble) {
    return Misc::IsCloseEnough(position, bubble.position(), collisionEpsilon);
  });
  return met ? ShotContact{met} : SubBoardContact(level, position);
}

}  // namespace orbly
