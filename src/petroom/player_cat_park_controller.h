#pragma once

#include "petroom/add_food.h"
#include "petroom/camera_in_door_controller.h"
#include "petroom/cat_ai.h"
#include "petroom/ui_in_door_scene.h"

namespace orbly {

/// Turns a tap on a cat into a close-up: the camera flies in front of it, the others hide, and taps on its
/// ears, head and paws play reactions. The close-up panel's back button lets every cat roam again.
class PlayerCatParkController final : public Component {
 public:
  static constexpr const char* kCatTag = "InDoorCat";

  Ref<SceneObject> mCamera;
  Ref<CameraInDoorController> CameraControl;
  Ref<UIInDoorScene> InDoorSet;
  Vec3 StartPos{0};
  Quat StartRotate = kNoRotation;
  bool isChooseCat = false;
  Ref<Animator> mainCatAnimator;
  Ref<CatController> mainCatController;
  Ref<AddFood> foodSet;
  AudioClip actionButtonEFX, Cat1, Cat2, Cat3, CatZhua;
  /// The camera's angles in the close-up, in degrees.
  Vec3 cameraRotate{0};

  void OnUpdate() override;
  /// Bound to the close-up panel's back button.
  void backToFree();

 private:
  void ChooseCat(SceneObject& cat, const SceneObject& part);
  void playAnimation(const SceneObject& part);
};

}  // namespace orbly
