#include "pieces/energy_track.h"

#include "model/constants.h"
#include "platform/physics/physics_2d.h"
#include "platform/tween/tween.h"

namespace orbly {
namespace {

constexpr float kLegSeconds = 0.1f;
constexpr float kExitReach = 20;
constexpr float kRearmDelay = 0.1f;
/// For this long the thrown shot passes through the cells of tracks.
constexpr float kEnergyDelay = 0.104f;
const Vec2 kThrow(0.5f, 0.7f);

}  // namespace

void EnergyMoveControl::OnFixedStep() {
  Bubble* shot = bullmanager ? bullmanager->shooter() : nullptr;
  if (!ForceEable || !shot || !shot->isShooter || shot->isCollision || shot->isEnergyCollision) return;
  for (const Collider2D* near :
       Physics2D::OverlapCircle(object().Position(), Size, MaskOf(G::ShooterLayer))) {
    if (&near->object() == &shot->object()) return ApplyForce(*shot);
  }
}

void EnergyMoveControl::OnDisable() {
  // A track that goes while it works must not leave the shot hanging in the air.
  if (carried_) carried_->isEnergyCollision = false;
  if (holds_energy_ && bullmanager) bullmanager->steering()._shooterEnergy = false;
}

void EnergyMoveControl::ApplyForce(Bubble& shot) {
  bullmanager->PlaySound(sound);
  ForceEable = false;
  bullmanager->steering()._shooterEnergy = holds_energy_ = true;
  shot.isEnergyCollision = true;
  carried_ = shot;
  CarryTo(moveCenter->Position(), [this] { MoveCenterComplete(); });
  // Timed apart from the carrying, which ends early if the shot is destroyed on the way.
  After(2 * kLegSeconds + kRearmDelay, [this] { ForceEable = true; });
  After(2 * kLegSeconds + kEnergyDelay, [this] {
    holds_energy_ = false;
    const Bubble* flying = bullmanager->shooter();
    if (!flying || !flying->isEnergyCollision) bullmanager->steering()._shooterEnergy = false;
  });
}

void EnergyMoveControl::MoveCenterComplete() {
  CarryTo(moveUp->Position() + Vec3(ThrowSide() * kExitReach, kExitReach, 0), [this] { MoveComplete(); });
}

void EnergyMoveControl::MoveComplete() {
  ShotSteering& steering = bullmanager->steering();
  steering._dx = ThrowSide() * kThrow.x;
  steering._dy = kThrow.y;
  steering._shooterEnergy = true;
  steering.BouncePosition = carried_->object().Position();
  carried_->isEnergyCollision = false;
  carried_ = nullptr;
}

void EnergyMoveControl::CarryTo(Vec3 point, std::function<void()> then) {
  MoveTo(carried_->object(), point, kLegSeconds)
      .SetEase(Ease::kLinear)
      .OwnedBy(*this)
      .OnComplete(std::move(then));
}

}  // namespace orbly
