#pragma once

#include "platform/ai/behavior_tree.h"
#include "platform/animation/animator.h"
#include "platform/nav/nav_mesh.h"

namespace orbly {

class CatAI;
class UIInDoorScene;

/// Succeeds while the food pot holds at least one portion.
class CompareSharedBoolFood final : public Conditional {
 public:
  UIInDoorScene* InDoor = nullptr;

  void OnAwake() override;
  TaskStatus OnUpdate() override;
};

/// Walks the cat to the food pot, eats a portion there and restores its strength to 100. The cat's wandering
/// is off meanwhile.
class GoEat final : public Action {
 public:
  static constexpr float kFull = 100;
  /// Strength gained in each update of a meal.
  static constexpr float kBite = 0.3f;

  /// Bound to the tree's "Strength".
  SharedVariable<float> strength;
  UIInDoorScene* InDoor = nullptr;
  Ref<NavMeshAgent> CatAgent;
  Ref<CatAI> aiSet;
  Ref<SceneObject> CatTrans;
  Ref<Animator> animator;
  Vec3 endPosition{0};  ///< Where the pot was when the cat last looked.
  float speed = 0;
  bool IsArrived = false;
  bool IsEating = false;

  void OnAwake() override;
  void OnStart() override;
  TaskStatus OnUpdate() override;
  void OnEnd() override;

 private:
  Vec3 PotPlace() const;
  void HeadForPot();
  void ChooseSpeed();
  bool way_begun_ = false;
};

}  // namespace orbly
