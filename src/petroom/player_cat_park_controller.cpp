/*
 * Turns a touch into a ray, finds the body part it hits and the cat that part belongs to, and
 * moves between the roaming view and a close-up. Choosing a cat locks the camera, remembers its
 * place, freezes that cat and hides the others. Going back undoes these steps, and the camera is
 * unlocked only when its flight home ends. isChooseCat tells the two views apart and guards both
 * directions.
 */
#include "petroom/player_cat_park_controller.h"

#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/physics/physics_3d.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kCloseUpPitch = 10;
// Above the part and in front of it on the negative z side, which is where a cat turned by 180
// degrees looks.
const Vec3 kCloseUpOffset{0, 1.5f, -3};

/// The cat that a part belongs to: its nearest ancestor that carries the cats' tag.
SceneObject* CatOf(const SceneObject& part) {
  // The search begins at the parent, so a hit on an object that carries the cats' tag itself finds
  // that cat only through a tagged ancestor.
  for (SceneObject* step = part.parent(); step; step = step->parent()) {
    if (step->tag == PlayerCatParkController::kCatTag) return step;
  }
  return nullptr;
}

struct Reaction {
  const char* tag;
  // A pointer to member lets one constant table name clips that belong to each controller.
  AudioClip PlayerCatParkController::*sound;
  const char* heads;
  const char* tails;
};

constexpr Reaction kReactions[] = {
    {"Ear", &PlayerCatParkController::Cat2, "Ear", "Ear"},
    {"Head", &PlayerCatParkController::Cat1, "Head", "Head2"},
    {"LeftArm", &PlayerCatParkController::Cat3, "LeftHand", "Sit"},
    {"RightArm", &PlayerCatParkController::CatZhua, "RightHand", "Punch"},
};

}  // namespace

void PlayerCatParkController::OnUpdate() {
  const Camera* camera = Camera::Main();
  const Touch* touch = Input::Get().FirstTouch();
  // Only the frame in which a touch begins counts, so holding a finger down does not repeat a
  // reaction.
  if (!camera || !touch || touch->phase != TouchPhase::kBegan || touch->captured) return;
  const std::optional<RayHit> hit = Raycast(camera->ScreenRay(touch->position), kEndlessRay, camera->layers);
  if (!hit) return;
  SceneObject& part = hit->object();
  SceneObject* cat = CatOf(part);
  if (cat && !isChooseCat) ChooseCat(*cat, part);
  // Not an else: the tap that chooses a cat also plays the reaction of the part it hit. Later taps
  // keep the chosen cat until backToFree.
  if (isChooseCat) playAnimation(part);
}

void PlayerCatParkController::ChooseCat(SceneObject& cat, const SceneObject& part) {
  isChooseCat = true;
  if (CameraControl) CameraControl->CanMove = false;
  // Stored before the flight starts, as backToFree returns the camera to this place and rotation.
  StartPos = mCamera->Position();
  StartRotate = mCamera->Rotation();
  cameraRotate = ToEuler(StartRotate);
  cameraRotate.x = kCloseUpPitch;
  const Vec3 seen = part.Position();
  KillTweens(*mCamera);
  FollowPath(*mCamera, {mCamera->Position(), seen + kCloseUpOffset}, kFlightSeconds);
  RotateTo(*mCamera, FromEuler(cameraRotate), kFlightSeconds);

  // Cats are told apart by name. Null entries are normal, since the list has a slot for cats that
  // are not in the room.
  for (const Ref<SceneObject>& each : InDoorSet->CurrentCats) {
    if (!each) continue;
    if (each->name == cat.name) {
      mainCatController = cat.Get<CatController>();
      mainCatAnimator = mainCatController ? mainCatController->animator : nullptr;
      if (mainCatController) mainCatController->moveToTarget();
    } else {
      each->SetActive(false);
    }
  }
  InDoorSet->ShowPanelCat();
}

void PlayerCatParkController::playAnimation(const SceneObject& part) {
  const bool heads = Random::Get().Below(2) == 0;
  // A part whose tag is not in the table plays neither sound nor animation.
  for (const Reaction& reaction : kReactions) {
    if (part.tag != reaction.tag) continue;
    AudioManager::Instance()->PlaySound(this->*reaction.sound);
    if (mainCatAnimator) mainCatAnimator->SetTrigger(heads ? reaction.heads : reaction.tails);
    return;
  }
}

void PlayerCatParkController::backToFree() {
  if (!isChooseCat) return;
  mainCatAnimator = nullptr;
  isChooseCat = false;
  if (mainCatController) mainCatController->RestartCatAI();
  KillTweens(*mCamera);
  // Dragging stays off until the camera is home, so a drag cannot pull against the flight.
  MoveTo(*mCamera, StartPos, kFlightSeconds).OwnedBy(*this).OnComplete([this] {
    if (CameraControl) CameraControl->CanMove = true;
  });
  RotateTo(*mCamera, StartRotate, kFlightSeconds);
  for (const Ref<SceneObject>& each : InDoorSet->CurrentCats) {
    if (!each) continue;
    each->SetActive(true);
    if (auto* wanderer = each->Get<CatWanderer>()) wanderer->SetEnabled(true);
  }
  if (foodSet) {
    int shown = 0;
    // The count is taken from the portions on show: with three of them active it becomes 3,
    // whatever it was during the close-up.
    for (const Ref<SceneObject>& portion : foodSet->Food) shown += portion && portion->IsActive();
    InDoorSet->CatFoodCount = shown;
  }
  AudioManager::Instance()->PlaySound(actionButtonEFX);
  InDoorSet->HidePanelCat();
}

}  // namespace orbly
