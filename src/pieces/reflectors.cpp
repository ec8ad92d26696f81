/*
 * Turns the flying shot at pads, sails and planks. A contact is filtered, the path of the shot is
 * mirrored about a normal, and the new direction is left in the level's shared steering state.
 * `isCollision` on the shot blocks further reflections while it is set. Subclasses choose which
 * shots are turned, whether the piece counts as flat, and what follows a hit.
 */
#include "pieces/reflectors.h"

#include "pieces/board.h"
#include "pieces/physics_layers.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

#include <cmath>

namespace orbly {
namespace {

/// A flatter shot would cross from wall to wall for many seconds.
constexpr float kFlattestSlope = 0.14f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPopDelay = 0.01f;
const Vec3 scaleTemp(1.2f, 1.2f, 1);

Vec2 Mirrored(Vec2 travel, Vec2 normal) {
  Vec2 mirrored = glm::reflect(travel, normal);
  const float least_rise = std::abs(mirrored.x) * kFlattestSlope;
  // A mirrored direction of (1, 0.05) becomes (1, 0.14). `copysign` keeps a sinking shot sinking
  // and a rising one rising.
  if (std::abs(mirrored.y) < least_rise) mirrored.y = std::copysign(least_rise, mirrored.y);
  return mirrored;
}

}  // namespace

void Reflector::OnStart() {
  bullManager = Level::Find();
}

void Reflector::OnContactBegin(const Contact& contact) {
  Bubble* shot = contact.other.object().Get<Bubble>();
  if (!bullManager || !shot || !shot->isShooter || shot->isCollision || !Reflects(shot->type)) return;
  ShotSteering& steering = bullManager->steering();
  const Vec2 normal = IsFlat() ? FaceNormal(contact.normal) : contact.normal;
  // Mirroring a shot that is already leaving would send it into the piece.
  const Vec2 heading(steering._dx, steering._dy);
  if (shot->isEnergyCollision || glm::dot(heading, normal) >= 0) return;

  // The path is taken from the last bounce to the point of contact. If that line does not run into
  // the surface, the current heading, already known to do so, replaces it.
  Vec2 travel = contact.point - Vec2(steering.BouncePosition);
  if (glm::dot(travel, normal) >= 0) travel = heading;
  shot->isCollision = true;
  steering.PositionOfCollider = Vec3(Mirrored(travel, normal), 0);
  bullManager->PlaySound(bomb);
  OnReflected();
}

Vec2 Reflector::FaceNormal(Vec2 towards_shot) const {
  // The face is the piece's own y axis, flipped if needed: an unturned pad hit from below gives
  // (0, -1).
  const Vec2 face(object().Rotation() * Vec3(0, 1, 0));
  return glm::dot(face, towards_shot) < 0 ? -face : face;
}

void BounceControl::OnStart() {
  Reflector::OnStart();
  // The pad's collider is on its bubble, which a board puts on a layer of its own while it places it.
  object().layer = kReflectorLayer;
}

void BounceControl::OnReflected() {
  // A hit during a pulse would otherwise leave two tweens working on the same scale.
  KillTweens(*child);
  ScaleTo(*child, scaleTemp, kPulseSeconds).SetEase(Ease::kInOutSine).OwnedBy(*this).OnComplete([this] {
    scaleComplete();
  });
  bullManager->main_board().TurnAfterHit(object().Position());
}

void BounceControl::scaleComplete() const {
  ScaleTo(*child, Vec3(1), kPulseSeconds).SetEase(Ease::kInOutSine);
}

void WindmillControl::OnFixedStep() {
  angle_ = std::fmod(angle_ + degrees_per_second * Time::Delta(), 360.f);
  object().SetLocalRotation(AboutZ(angle_));
}

void ShcemeCollider::OnContactBegin(const Contact& contact) {
  Bubble* bubble = contact.other.object().Get<Bubble>();
  if (!bullManager || !bubble || bubble->isShooter) return Reflector::OnContactBegin(contact);
  Board& board = bullManager->main_board();
  if (!IsColor(bubble->type)) return;
  bubble->BeginRemove(kPopDelay, AudioClip("boom0"));
  // The cell may hold another bubble or none, as the touching one need not be linked to the board.
  // The grid changes only if this bubble is the one in it.
  if (board.At(bubble->cell()) != bubble) return;
  board.grid().Remove(bubble->cell());
  board.OnUnlink();
}

}  // namespace orbly
