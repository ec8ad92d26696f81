/*
 * Pans or turns the pet room camera with the first touch, lets it coast after release and brings
 * it home after a pause. OnUpdate feeds finger steps to MoveBy while drag is set, and otherwise
 * coasts on the last step. The value of isMoving gates this: at 0 the camera is free, at 1 it is
 * free with a return pending, and at 2 OnUpdate does nothing.
 */
#include "petroom/camera_in_door_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr float kReturnDelay = 3, kReturnSeconds = 1;
/// A step counts once it is longer than this share of the screen's width.
constexpr float kLeastStep = 1 / kDesignWidth;
constexpr float kPanFollow = 10;
constexpr float kTurnPerWidth = 10;

}  // namespace

CameraInDoorController* CameraInDoorController::main = nullptr;
bool CameraInDoorController::isDrag = false;

CameraInDoorController::CameraInDoorController() {
  main = this;
}

CameraInDoorController::~CameraInDoorController() {
  // A newer controller may have taken over main, and its pointer must survive this one.
  if (main == this) main = nullptr;
}

void CameraInDoorController::OnStart() {
  if (!cam) cam = object().Get<Camera>();
  InitPostion = object().LocalPosition();
  NormalFreezeDirection = FreezeDirection;
  NormalMin = Min;
  NormalMax = Max;
  NormalSpringDistance = SpringDistance;
}

float CameraInDoorController::DragScale() const {
  const float size = cam ? cam->orthographic_size : kDesignHeight / 2;
  // World units per pixel, from the orthographic size and the screen's width: size 5 on 1000
  // pixels gives 0.005.
  return size / Display::Get().Size().x;
}

void CameraInDoorController::OnUpdate() {
  const Touch* touch = Input::Get().FirstTouch();
  if (touch && touch->captured) return;
  if (!CanMove || isMoving == 2) return;

  if (touch && touch->phase == TouchPhase::kBegan) {
    lastPosition[0] = touch->position;
    BeginDrag(touch->position);
  } else if (touch && drag && !touch->IsOver()) {
    const Vec2 step = touch->position - lastPosition[0];
    insertion = step;
    MoveBy(step);
    lastPosition[0] = touch->position;
  } else if (touch && drag && touch->IsOver()) {
    EndDrag();
  }
  if (drag) return;
  Coast();
}

void CameraInDoorController::BeginDrag(Vec2 pointer) {
  if (isMoving == 2) return;
  if (isMoving == 1) {
    return_.Cancel();
    isMoving = 0;
  }
  drag = true;
  insertion = Vec2(0);
  clickInfo = {pointer, static_cast<float>(Time::Real())};
  touches.clear();
  for (const Touch& each : Input::Get().touches()) touches[each.finger] = each.position;
}

void CameraInDoorController::EndDrag() {
  drag = false;
  isDrag = false;
  if (lookAt || !IsCanAutoMoveInitPosition) return;
  isMoving = 1;
  return_ = After(kReturnDelay, [this] {
    isMoving = 2;
    // Without this the leftover step would resume as coasting once the camera is home.
    insertion = Vec2(0);
    return_tween_ = LocalMoveTo(object(), InitPostion, kReturnSeconds).OwnedBy(*this).OnComplete([this] {
      isMoving = 0;
    });
  });
}

void CameraInDoorController::Coast() {
  MoveBy(insertion);
  // With friction 50 and a delta of 0.02 s a step of 10 pixels shrinks to 9. At 0 the next line
  // avoids normalising a zero vector.
  speed = MoveTowards(glm::length(insertion), 0.f, friction * Time::Delta());
  insertion = speed > 0 ? Normalized(insertion) * speed : Vec2(0);
}

void CameraInDoorController::MoveBy(Vec2 step) {
  if (CameraMoveType == MoveType::Rotate) {
    Turn(step);
  } else {
    Pan(step);
  }
}

void CameraInDoorController::Pan(Vec2 step) {
  if (glm::length(step) <= kLeastStep * Display::Get().Size().x) {
    // A finger held still leaves isDrag as it was, so a pause in a drag is not taken for its end.
    if (!drag) isDrag = false;
    return;
  }
  isDrag = true;
  offSetVector = Vec3(step.x, step.y, -step.x) * Vec3(glm::notEqual(FreezeDirection, Vec3(0)));
  const float scale = 2 * DragScale();
  const Vec3 here = object().LocalPosition();
  // The view moves against the finger, and a sideways step runs diagonally over x and z: 10 pixels
  // to the right at scale 0.01 ask for -0.1 in x and +0.1 in z.
  Vec3 wanted = here + Vec3(-step.x, -step.y, step.x) * scale;
  for (int axis = 0; axis < 3; ++axis) {
    wanted[axis] = IsFree(axis) ? std::clamp(wanted[axis], Min[axis], Max[axis]) : here[axis];
  }
  // With the finger up, the spring replaces the coasting step wherever the camera is closer to a
  // limit than SpringDistance.
  if (!drag) {
    offset = SpringOffset(here);
    if (offset != Vec3(0)) wanted = here + offset;
  }
  object().SetLocalPosition(glm::mix(here, wanted, std::clamp(Time::Delta() * kPanFollow, 0.f, 1.f)));
}

void CameraInDoorController::Turn(Vec2 step) {
  if (glm::length(step) * kDesignWidth > Display::Get().Size().x) {
    isDrag = true;
  } else if (!drag) {
    isDrag = false;
    return;
  }
  Vec3 angles = ToEuler(object().LocalRotation());
  float yaw = angles.y - step.x * kTurnPerWidth * DragScale();
  // A yaw of 350 becomes -10, so that limits on either side of 0 work.
  if (yaw > 180) yaw -= 360;
  angles.y = std::clamp(yaw, Min.y, Max.y);
  object().SetLocalRotation(FromEuler(angles));
}

Vec3 CameraInDoorController::SpringOffset(Vec3 position) const {
  Vec3 pull{0};
  for (int axis = 0; axis < 3; ++axis) {
    if (!IsFree(axis)) continue;
    float value = position[axis];
    if (axis == 1 && CameraMoveType == MoveType::Rotate && value > 180) value -= 360;
    // With Min 0, Max 10 and SpringDistance 1, position 9.5 gives a pull of -0.5 and position 0.4
    // a pull of 0.6.
    const float low = Min[axis] + SpringDistance[axis];
    const float high = Max[axis] - SpringDistance[axis];
    if (value < low) pull[axis] = low - value;
    if (value > high) pull[axis] = high - value;
  }
  return pull;
}

void CameraInDoorController::MoveInitPostionIm() {
  isMoving = 2;
  insertion = Vec2(0);
  object().SetLocalPosition(InitPostion);
  isMoving = 0;
}

void CameraInDoorController::MoveInitPostion() {
  isMoving = 2;
  insertion = Vec2(0);
  return_tween_ =
      LocalMoveTo(object(), InitPostion, kReturnSeconds).OwnedBy(*this).OnComplete([this] { isMoving = 0; });
}

void CameraInDoorController::SetCameraState(int State) {
  lookAt = State != 0;
  // Both branches leave isMoving at 2, so touches stay ignored until something else, such as
  // MoveInitPostion or StopCameraMove(0), brings it back to 0.
  isMoving = 2;
  if (State != 0) {
    Min.z = 6;
    Max.z = 9;
    SpringDistance = Vec3(0);
    return_.Cancel();
  } else {
    FreezeDirection = NormalFreezeDirection;
    Min = NormalMin;
    Max = NormalMax;
    SpringDistance = NormalSpringDistance;
  }
}

void CameraInDoorController::StopCameraMove(int State) {
  lookAt = State != 0;
  if (State != 0) {
    isMoving = 2;
    // A pending return would otherwise move the camera during the stop.
    return_.Cancel();
  } else {
    isMoving = 0;
  }
}

}  // namespace orbly
