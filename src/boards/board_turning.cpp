#include "boards/board_turning.h"

#include "model/bubble_grid.h"
#include "model/commondata.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

/// The dot product of two rotations about 0.16 degrees apart.
constexpr float kArrived = 0.999999f;
/// The share of the remaining turn made in a second, if that second were one frame.
constexpr float kTurnRate = 2;

constexpr int kMainBoardRowsTested = 12;
constexpr float kMainBoardClearance = 0.95f;

float DegreesBetween(Vec2 a, Vec2 b) {
  const float lengths = glm::length(a) * glm::length(b);
  return lengths < 1e-15f ? 0 : Degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

}  // namespace

// The launcher enters the angle as a screen point, the rest as world points. It is the point on the design
// screen, so that a board turns the same in every window.
void EasedTurner::Rotate(BoardRules& board, Vec3 _ballPos) {
  board_ = board;
  const Vec2 launcher = Vec2(board.level().LauncherPosition()) + Vec2(kDesignWidth, kDesignHeight) / 2.f;
  const Vec2 hit(_ballPos);
  const Vec2 center(object().Position());
  const float angle = share_ * DegreesBetween(launcher - hit, hit - center);
  newRot = object().Rotation() * AboutZ(center.x < hit.x ? angle : -angle);
}

void EasedTurner::OnUpdate() {
  if (!board_ || glm::dot(object().Rotation(), newRot) > kArrived) return;
  object().SetRotation(Blend(object().Rotation(), newRot, kTurnRate * Time::Delta()));
  // The win has let the bubbles fall without emptying their cells.
  if (Commondata.game_is_end) return;
  for (const Index cell : board_->grid().OccupiedCells()) {
    const Bubble* bubble = board_->At(cell);
    if (bubble && IsOutOfPlay(board_->level(), *bubble, bubble->position())) board_->Cull(cell);
  }
}

bool EasedTurner::IsOutOfPlay(const Level& level, const Bubble& /*bubble*/, Vec3 position) const {
  const LBRect& area = level.bounds();
  return position.x > area.right() - G::radius || position.x < area.left + G::radius ||
         position.y < -area.top();
}

bool RoundedLevel::IsOutOfPlay(const Level& level, const Bubble& bubble, Vec3 position) const {
  return position.y > level.bounds().top() || EasedTurner::IsOutOfPlay(level, bubble, position);
}

void RoundedMoveLevel::OnUpdate() {
  if (Commondata.moveModeAlive) EasedTurner::OnUpdate();
}

bool RoundedMoveLevel::IsOutOfPlay(const Level& level, const Bubble& bubble, Vec3 position) const {
  if (EasedTurner::IsOutOfPlay(level, bubble, position)) return true;
  const auto touches = [&](const Bubble& other) {
    return Misc::IsCloseEnough(position, other.position(), kMainBoardClearance);
  };
  return bubble.type != BubbleKind::Hub && level.grid().FindNearBottom(kMainBoardRowsTested, touches);
}

}  // namespace orbly
