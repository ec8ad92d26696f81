/*
 * Lets the player tap the food pot to add a portion or hold it to lift and drag it, with a camera
 * rig following sideways. A press schedules the lift; a release or exit before it fires cancels
 * it, and the release then decides whether it was a tap. Once the pot is up, OnUpdate moves it by
 * a floor ray until the touches end. StartDrag and EndDrag swap the ordinary camera control for
 * CameraFollow and back, so they must be paired.
 */
#include "petroom/add_food.h"

#include <algorithm>
#include <cmath>

#include "petroom/camera_in_door_controller.h"
#include "petroom/ui_in_door_scene.h"
#include "platform/input/input.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

constexpr float kDragReach = 100;
constexpr float kShadowDown = 7, kShadowUp = 4.5f;

}  // namespace

void AddFood::OnCreate() {
  _trans = &object();
}

void AddFood::OnPress() {
  IsExit = IsDrag = IsHaveDrag = false;
  lifting_ = false;
  lift_.Cancel();
  lift_ = After(kHoldSeconds, [this] { StartDrag(); });
}

void AddFood::CancelLift() {
  // Once the lift has fired nothing is pending, so leaving the pot during a drag does not end the
  // drag.
  if (!lift_.IsPending()) return;
  lift_.Cancel();
  IsDrag = IsHaveDrag = false;
}

void AddFood::OnPointerExit() {
  CancelLift();
  IsExit = true;
}

void AddFood::OnRelease() {
  if (IsHaveDrag || lifting_) return;
  CancelLift();
  if (IsExit) {
    IsExit = false;
    return;
  }
  if (!Food.empty() && Food.back() && Food.back()->IsActive()) return;
  AudioManager::Instance()->PlaySound(ClickSound);
  if (InDoor) InDoor->AddFoodJudge();
}

void AddFood::StartDrag() {
  lifting_ = true;
  AudioManager::Instance()->PlaySound(PutPotSound);
  if (CameraControl) CameraControl->SetEnabled(false);
  if (CameraFollowSet) CameraFollowSet->SetEnabled(true);
  // Dragging waits for the rise to finish. A finger lifted at 0.8 s is noticed when the rise ends
  // at about 1.1 s, and the pot is then put down.
  MoveYTo(*_trans, TargetHigh, MoveTime).SetEase(Ease::kOutQuad).OwnedBy(*this).OnComplete([this] {
    IsDrag = IsHaveDrag = true;
  });
  if (Shadow) {
    Shadow->SetActive(true);
    Shadow->SetLocalScale(kShadowDown);
    ScaleTo(*Shadow, Vec3(kShadowUp), MoveTime);
  }
}

void AddFood::EndDrag() {
  lifting_ = false;
  AudioManager::Instance()->PlaySound(PutPotSound);
  MoveYTo(*_trans, DefaultHigh, MoveTime).OwnedBy(*this).OnComplete([this] {
    if (Shadow) Shadow->SetActive(false);
  });
  if (Shadow) ScaleTo(*Shadow, Vec3(kShadowDown), MoveTime);
  // Cleared at once rather than on landing, or OnUpdate would call EndDrag again on the next
  // frame.
  IsDrag = IsHaveDrag = false;
  if (CameraControl) CameraControl->SetEnabled(true);
  if (CameraFollowSet) CameraFollowSet->SetEnabled(false);
}

Vec3 AddFood::SlideAlong(const SceneObject& obstacle, Vec3 pot, Vec3 hit) {
  const auto* box = obstacle.Get<BoxCollider3D>();
  if (!box) return pot;
  const float yaw = ToEuler(obstacle.Rotation()).y;
  const Vec3 size = box->size * obstacle.Scale();
  // Turned by 270 degrees, a box 2 wide and 1 deep covers 1 along x and 2 along z.
  const bool turned = std::abs(yaw - 270) < 0.01f;
  const Vec2 extent = turned ? Vec2(size.z, size.x) : Vec2(size.x, size.z);
  const Vec3 centre = obstacle.ToWorld(box->centre);
  // Within the obstacle's x span the pot is in front of or behind it, so it may follow the hit
  // sideways while z stays.
  if (std::abs(pot.x - centre.x) < extent.x / 2) return {hit.x, pot.y, pot.z};
  if (std::abs(pot.z - centre.z) < extent.y / 2) return {pot.x, pot.y, hit.z};
  return pot;
}

void AddFood::OnUpdate() {
  // The shadow lies on the floor under the pot, however high the pot is.
  if (Shadow && Shadow->IsActive()) {
    Shadow->SetPosition({_trans->Position().x, DefaultHigh + 0.01f, _trans->Position().z});
  }
  if (!IsDrag) return;
  const Input& input = Input::Get();
  // An empty touch list satisfies this too, so a finger that is already gone ends the drag.
  if (std::ranges::all_of(input.touches(), &Touch::IsOver)) return EndDrag();
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const std::optional<RayHit> hit =
      Raycast(camera->ScreenRay(input.PointerPosition()), kDragReach, MaskOf(kFloorLayer));
  if (!hit) return;
  RayObj = &hit->object();
  const Vec3 here = _trans->Position();
  Vec3 wanted = RayObj->tag == kObstacleTag ? SlideAlong(*RayObj, here, hit->point) : hit->point;
  wanted.x = std::clamp(wanted.x, MinX, MaxX);
  wanted.z = std::clamp(wanted.z, MinZ, MaxZ);
  wanted.y = here.y;
  Pos = wanted;
  _trans->SetPosition(Pos);
}

void CameraFollow::OnStart() {
  if (!target) target = FindObject("CatPot");
  parent = &object();
  if (target) offset = object().Position() - target->Position();
}

void CameraFollow::OnFixedStep() {
  if (!canFollow || !target) return;
  const Vec3 here = parent->Position();
  const Vec3 wanted{std::clamp(target->Position().x + offset.x, MinX, MaxX), here.y, here.z};
  // With smoothing 5 and a delta of 0.02 s a step closes a tenth of the gap; the clamp keeps a
  // long delta from overshooting.
  parent->SetPosition(glm::mix(here, wanted, std::clamp(smoothing * Time::Delta(), 0.f, 1.f)));
}

}  // namespace orbly
