#pragma once

#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"

namespace orbly {

class CameraFollow;
class CameraInDoorController;
class UIInDoorScene;

/// The food pot, "CatPot". A tap adds a portion; a press held for 0.6 s lifts the pot, which then follows the
/// finger over the floor, sliding along the furniture, until the finger is lifted.
class AddFood final : public Component {
 public:
  /// The layer of the floor and the furniture that the pot is dragged over.
  static constexpr int kFloorLayer = 20;
  static constexpr const char* kObstacleTag = "InDoorObstacle";
  /// How long a press has to be held to lift the pot.
  static constexpr float kHoldSeconds = 0.6f;

  Ref<UIInDoorScene> InDoor;
  /// The portions that show in the pot, one for each it can hold.
  std::vector<Ref<SceneObject>> Food;
  Ref<CameraInDoorController> CameraControl;
  Ref<CameraFollow> CameraFollowSet;
  AudioClip PutPotSound;
  AudioClip ClickSound;
  bool IsDrag = false;      ///< The pot follows the pointer.
  bool IsHaveDrag = false;  ///< A lift has been completed.
  bool IsExit = false;      ///< The pointer left the pot while pressing it.
  float DefaultHigh = 0;    ///< The height of the pot at rest,
  float TargetHigh = 1;     ///< and lifted.
  float MoveTime = 0.5f;
  float MinZ = -2.7f;
  float MaxZ = 3.37f;
  float MinX = -5;
  float MaxX = 4;
  /// Shown under the pot while it is up.
  Ref<SceneObject> Shadow;
  Ref<SceneObject> RayObj;  ///< What the drag ray hit last.
  Vec3 Pos{0};              ///< Where the drag put the pot last.

  void OnCreate() override;
  void OnPress() override;
  void OnPointerExit() override;
  void OnRelease() override;
  void OnUpdate() override;

  void StartDrag();
  void EndDrag();

  /// Where the pot at `pot` goes when the drag ray hits `obstacle` at `hit`: along the side of the obstacle
  /// that the pot is beside, or nowhere when it is off its corners.
  static Vec3 SlideAlong(const SceneObject& obstacle, Vec3 pot, Vec3 hit);

 private:
  void CancelLift();

  SceneObject* _trans = nullptr;
  Pending lift_;
  /// The lift has begun, so that the release that follows is no tap.
  bool lifting_ = false;
};

/// Keeps a camera rig beside a target, sideways only, while it is switched on.
class CameraFollow final : public Component {
 public:
  Ref<SceneObject> target;  ///< "CatPot" when none is set.
  float smoothing = 5;
  float MinX = -5.8f;
  float MaxX = 5;
  Vec3 offset{0};
  bool canFollow = true;
  Ref<SceneObject> parent;

  void OnStart() override;
  void OnFixedStep() override;
};

}  // namespace orbly
