#pragma once

#include <limits>
#include <vector>

#include "platform/ai/behavior_tree.h"
#include "platform/animation/animator.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/character_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scheduler.h"

namespace orbly {

/// What every pet-room cat does by itself: now and then it picks a spot in its move area, trots or runs
/// there, and on arrival plays one of its six rests. The two kinds differ in how a body gets about.
class CatWanderer : public Component {
 public:
  static constexpr const char* kIdleTag = "Idle";

  Ref<SceneObject> P_Cat;       ///< The body.
  Ref<SceneObject> MoveTarget;  ///< A marker kept at the spot the cat heads for.
  Ref<SceneObject> MoveArea;    ///< Its scale is the size of the area.
  // The area's half extents, to the left and right in x and to the front and back in z.
  float L_xlimit = 1.5f, R_xlimit = -1.5f, F_zlimit = -2, B_zlimit = 2;
  /// On the way, the chance in a frame of changing its mind is 1 in twice this.
  float Vitality = 50;
  Vec3 Move_Pos{0};  ///< The spot drawn last.
  Ref<Animator> animator;
  bool OnMove_Flag = false;          ///< On its way, or just decided on a spot.
  bool MoveTarget_MoveFlag = false;  ///< The way was begun by the check at rest.
  float speed = 0;
  Vec3 endPosition{0};
  /// Seconds since the last check at rest.
  float UpdateSpeed = 2;

  void OnUpdate() override;

  /// Clears "Walk", "Trot" and "Run".
  void StopGaits();
  /// Chooses a run (two chances in five) or a trot.
  void SpeedPattern();
  /// Fires one of the six rests at random.
  void RandAnimation();
  virtual Vec3 RandPosition() = 0;

 protected:
  void TakeLimits();
  /// Keeps the marker at `endPosition`.
  virtual void MarkTarget();
  /// Where the cat stands and where its own object is, in the space that its spots are drawn in.
  virtual Vec3 BodyPlace() const = 0;
  virtual Vec3 OwnPlace() const = 0;
  /// The speeds of a run and a trot.
  virtual Vec2 Speeds() const = 0;
  /// Sets off for `endPosition`.
  virtual void SetOff() = 0;
  /// The body cannot get any nearer to `endPosition`.
  virtual bool IsWayOver() const = 0;
  virtual void Halt() {}
  /// Moves the body along, for kinds that move it themselves.
  virtual void Travel() {}
  /// Whether the rest of a frame may run.
  virtual bool MayAct() { return true; }

 private:
  void Arrive();
};

/// A cat that walks on the room's navigation mesh, tires and can be fed. Its strength is the shared float
/// "Strength" of the behaviour tree on its object.
class CatAI final : public CatWanderer {
 public:
  Ref<BehaviorTree> behavior;
  SharedVariable<float> Strength;
  int CatID = 0;  ///< The number in the name of its saved strength.
  Ref<NavMeshAgent> CatAgent;
  /// The height above a drawn spot from which it is looked at for furniture.
  Vec3 OffsetUp{0, 4, 0};
  Ref<MeshRenderer> CatFaceRender;
  /// 0: the normal face; 1: the face of a cat that found the pot empty or lost its meal.
  std::vector<Sprite> FaceTexture;

  static constexpr float kStrengthPerWalk = 2;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 RandPosition() override;
  void DecreaseStrength();
  void ChangFace(int index, bool IsDelayChange);
  void DelayChangeFace();
  void SaveStrength();

 protected:
  Vec3 BodyPlace() const override { return P_Cat->Position(); }
  Vec3 OwnPlace() const override { return object().Position(); }
  Vec2 Speeds() const override { return {1.2f, 0.6f}; }
  void SetOff() override;
  bool IsWayOver() const override;
  void Halt() override;

 private:
  bool started_ = false;
  bool way_begun_ = false;  ///< The agent was given a way since the cat last arrived.
  Pending face_back_;
};

/// A cat that moves a character body straight at its spots, within an area of its own.
class Cat5_AI final : public CatWanderer {
 public:
  Ref<CharacterController> controller;
  float gravity = 20;
  Vec3 moveDirection{0};
  Vec3 CatPos{0};

  void OnStart() override;
  Vec3 RandPosition() override;

 protected:
  Vec3 BodyPlace() const override { return P_Cat->LocalPosition(); }
  Vec3 OwnPlace() const override { return object().LocalPosition(); }
  Vec2 Speeds() const override { return {2, 1}; }
  void MarkTarget() override;
  void SetOff() override;
  bool IsWayOver() const override { return blocked_seconds_ > kGiveUpSeconds; }
  /// Forgets how the last way went.
  void Halt() override;
  void Travel() override;
  bool MayAct() override;

 private:
  /// A body held up this long by something in its way gives up its spot.
  static constexpr float kGiveUpSeconds = 0.5f;
  float blocked_seconds_ = 0;
  /// The nearest that its body has come to the spot on this way. A body that jostles with others gets nearer
  /// and falls back in turn, and is held up all the same.
  float nearest_ = std::numeric_limits<float>::infinity();
};

/// Freezes a cat for the close-up, turned to the camera, and lets it go again.
class CatController final : public Component {
 public:
  Ref<SceneObject> Cat;  ///< The body.
  Ref<Animator> animator;
  Ref<CatWanderer> catAI;

  void OnEnable() override;
  void moveToTarget();
  void RestartCatAI();

 private:
  void onCatMoveDone();
};

/// Lets a cat of the simpler kind wander only while a camera sees it.
class CatInVisibleControl final : public Component {
 public:
  Ref<Cat5_AI> AISet;

  void OnVisible() override;
  void OnInvisible() override;
};

}  // namespace orbly
