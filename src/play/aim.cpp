/*
 * Touches are turned into a clamped angle, which rotates the launcher and feeds a step-by-step
 * flight whose points are drawn as the guide. UpdateTouch is the entry point and hides the guide
 * when no aim is live. Letting go starts the cat's animation, picked from the angle. The angle
 * outlives the touch, so Direction keeps answering with the last aim.
 */
#include "play/aim.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "play/board_scroll.h"
#include "play/bubble_manager.h"
#include "play/guide_dots.h"
#include "play/shooter_queue.h"
#include "play/shot_contact.h"

namespace orbly {
namespace {

constexpr size_t kLongestLine = 2 * GuideDots::linepoint_numner;
// The line ends on this step, counted from the one that meets a wall.
constexpr int kStepsFromWall = 8;

}  // namespace

void Aim::OnCreate() {
  TurnLauncher();
}

Vec2 Aim::Direction() const {
  return {std::cos(Radians(angle_)), std::sin(Radians(angle_))};
}

void Aim::UpdateTouch() {
  const Touch* const touch = Input::Get().FirstTouch();
  if (!touch || touch->captured || level_.fired()) return HideGuide();

  const Vec2 finger(Camera::Main()->ScreenToWorld(touch->position));
  const bool aiming = finger.y > level_.LauncherPosition().y;
  if (aiming) HandleTouchMoved(finger);
  // Asked while the board is at rest, so a touch during a scroll leaves the finger hint standing
  // and throws nothing.
  const bool may_throw = level_.scroll().ball_is_move() && PassesFingerHint();
  if (aiming && may_throw && touch->phase == TouchPhase::kEnded) HandleTouchEnded();
  if (!aiming || touch->IsOver()) HideGuide();
}

// A hint that may already be touched is dismissed and lets this same touch through; one that may
// not yet be touched blocks the throw but not the aiming.
bool Aim::PassesFingerHint() {
  if (level_.isFingerTouch && level_.isCanTouch) {
    level_.stage().panels->HideFingerHint();
    level_.isFingerTouch = false;
  }
  return !level_.isFingerTouch;
}

void Aim::HandleTouchMoved(Vec2 finger) {
  const Vec2 offset = finger - Vec2(level_.GetShooterPosition());
  angle_ = std::clamp(Degrees(std::atan2(offset.y, offset.x)), G::shootingMinAngle, G::shootingMaxAngle);
  if (const Bubble* shooter = level_.queue().shooter()) {
    TurnLauncher();
    level_.stage().lineMesh->ResetLineArrayPoint(TraceGuideLine(), shooter->type);
  }
}

void Aim::HandleTouchEnded() {
  ShootingCat& cat = *level_.stage().sprite_animation;
  if (angle_ <= 65) {
    cat.Shoot_right();
  } else if (angle_ < 115) {
    cat.Shoot_middle();
  } else {
    cat.Shoot_left();
  }
}

void Aim::TurnLauncher() {
  // Angle 90 is straight up and gives rotation 0; an angle of 60 gives -30.
  level_.stage().ShootPort->SetLocalRotation(AboutZ(angle_ - 90));
}

void Aim::HideGuide() {
  level_.stage().lineMesh->ClearLingArrayPoint();
}

std::vector<Vec2> Aim::TraceGuideLine() const {
  const LBRect& bounds = level_.bounds();
  Vec2 point(level_.GetShooterPosition());
  Vec2 direction = Direction();
  std::vector<Vec2> line{point};
  int steps_from_wall = 0;
  while (line.size() < kLongestLine) {
    // The step that meets the wall counts as 1 and later steps keep counting, so that step and the
    // six after it are drawn and the eighth ends the line.
    if (StepBetweenWalls(bounds, point, direction) || steps_from_wall > 0) ++steps_from_wall;
    const bool at_top = point.y > bounds.top() - G::radius;
    if (at_top || steps_from_wall >= kStepsFromWall || IsCollidingOthers2(level_, Vec3(point, 0))) break;
    line.push_back(point);
  }
  return line;
}

}  // namespace orbly
