/*
 * Runs the wandering of the pet room's cats as one frame loop over two kinds of body. The loop
 * waits until the animator is back in its idle state, draws a spot, sets off, and arrives when the
 * body is near the spot or its way is over. One kind hands its spot to a navigation agent and pays
 * strength for the walk; the other applies gravity and moves a character body itself, with its
 * spots in local space. Close-ups and meals interrupt a cat by switching its component off and on,
 * so the flags must make sense across such a pause.
 */
#include "petroom/cat_ai.h"

#include <array>

#include "model/game_data_manager.h"
#include "petroom/add_food.h"
#include "platform/base/random.h"
#include "platform/physics/physics_3d.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr float kRestCheckSeconds = 1;
// Measured from the component's own object, whereas the arrival distance is measured from the
// body.
constexpr float kSetOffDistance = 0.8f;
constexpr float kArrivalDistance = 0.4f;
constexpr int kSpotDraws = 3;
constexpr std::array<const char*, 6> kRests{"Aomuke", "KoroL", "Tume", "Suwari", "Marul", "Fuse"};
constexpr float kFaceSeconds = 3;
/// A body that does not come nearer its spot than ever before on its way, by this share of its stride, is
/// held up.
constexpr float kHeldUpShare = 0.2f;

// Leaves height out, so a body standing higher or lower than its goal still counts as getting
// nearer.
float FloorDistance(Vec3 a, Vec3 b) {
  return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

// --- CatWanderer

void CatWanderer::TakeLimits() {
  // An area scaled 3 by 4 gives x from -1.5 to 1.5 and z from -2 to 2 about its centre. With no
  // area the limits keep the values they had.
  if (!MoveArea) return;
  const Vec3 scale = MoveArea->LocalScale();
  L_xlimit = scale.x / 2;
  R_xlimit = -scale.x / 2;
  F_zlimit = -scale.z / 2;
  B_zlimit = scale.z / 2;
}

void CatWanderer::MarkTarget() {
  if (MoveTarget) MoveTarget->SetPosition(endPosition);
}

void CatWanderer::StopGaits() {
  if (!animator) return;
  for (const char* gait : {"Walk", "Trot", "Run"}) animator->SetBool(gait, false);
}

// Clears the old gait first, so a change from trot to run does not leave two gait flags up.
// Speeds() holds the run in x and the trot in y.
void CatWanderer::SpeedPattern() {
  StopGaits();
  const bool runs = Random::Get().Below(5) < 2;
  speed = runs ? Speeds().x : Speeds().y;
  if (animator) animator->SetBool(runs ? "Run" : "Trot", true);
}

void CatWanderer::RandAnimation() {
  if (animator) animator->SetTrigger(Random::Get().Pick(kRests));
}

// With both flags down, the check at rest may draw a new spot, but not before the animator reaches
// a state tagged Idle again.
void CatWanderer::Arrive() {
  Halt();
  OnMove_Flag = MoveTarget_MoveFlag = false;
  StopGaits();
  RandAnimation();
}

void CatWanderer::OnUpdate() {
  if (!P_Cat || !MayAct()) return;
  MarkTarget();
  if (!OnMove_Flag) {
    StopGaits();
    UpdateSpeed += Time::Delta();
    // UpdateSpeed goes on growing while a rest plays, so a rest longer than a second is followed
    // by a new spot in the first idle frame.
    const bool resting = animator && animator->Current().tag == kIdleTag;
    if (UpdateSpeed > kRestCheckSeconds && resting) {
      UpdateSpeed = 0;
      if (!MoveTarget_MoveFlag) {
        OnMove_Flag = true;
        endPosition = RandPosition();
        MarkTarget();
        // A nearer spot begins no way: OnMove_Flag stays up while MoveTarget_MoveFlag stays down,
        // and the random redraw below can then pick another spot.
        if (glm::distance(OwnPlace(), endPosition) > kSetOffDistance) {
          MoveTarget_MoveFlag = true;
          SetOff();
        }
        if (glm::distance(BodyPlace(), endPosition) < kArrivalDistance) Arrive();
      }
    }
    if (!OnMove_Flag) return;
  }
  // With a Vitality of 50 the number lies between 0 and 100, so it falls below 1 in about one
  // frame in a hundred. A way begun by the check at rest is not redrawn.
  if (Random::Get().Uniform(0, 2 * Vitality) < 1 && !MoveTarget_MoveFlag) {
    endPosition = RandPosition();
    SetOff();
  }
  Travel();
  // A spot that cannot be reached ends the walk where the way ends.
  if (glm::distance(BodyPlace(), endPosition) < kArrivalDistance || IsWayOver()) Arrive();
}

// --- CatAI

void CatAI::OnStart() {
  // The limits must be taken before the first draw, which reads them.
  TakeLimits();
  endPosition = RandPosition();
  MarkTarget();
  if (P_Cat) {
    CatAgent = P_Cat->Get<NavMeshAgent>();
    animator = P_Cat->Get<Animator>();
  }
  behavior = object().Get<BehaviorTree>();
  if (behavior) {
    Strength = behavior->GetVariable<float>("Strength");
    Strength.SetValue(GameDataManager::Instance()->GetCatStrength(CatID));
    started_ = true;
  }
}

// Writes nothing until OnStart has loaded the saved strength; an earlier switch on or off would
// otherwise overwrite it with a value that was never loaded.
void CatAI::SaveStrength() {
  if (started_ && GameDataManager::Instance())
    GameDataManager::Instance()->SetCatStrength(CatID, Strength.Value());
}

void CatAI::OnEnable() {
  SaveStrength();
  UpdateSpeed = 2;
  OnMove_Flag = MoveTarget_MoveFlag = false;
  way_begun_ = false;
  if (!CatAgent) return;
  // A way left over from before it was switched off would carry it along without a gait.
  CatAgent->ResetPath();
  // Halt, a meal or a close-up may have left the agent stopped.
  CatAgent->isStopped = false;
}

void CatAI::OnDisable() {
  SaveStrength();
}

// Looks straight down from above each spot and draws again if the first thing hit is an obstacle.
// The third draw is taken whatever lies there, which bounds the loop; IsWayOver ends a walk to a
// spot that cannot be reached.
Vec3 CatAI::RandPosition() {
  const Vec3 centre = MoveArea ? MoveArea->Position() : Vec3(0);
  Random& random = Random::Get();
  for (int draw = 1;; ++draw) {
    Move_Pos = {random.Uniform(centre.x + R_xlimit, centre.x + L_xlimit), P_Cat ? P_Cat->Position().y : 0,
                random.Uniform(centre.z + F_zlimit, centre.z + B_zlimit)};
    const std::optional<RayHit> below = Raycast({Move_Pos + OffsetUp, {0, -1, 0}});
    if (draw == kSpotDraws || !below || below->object().tag != AddFood::kObstacleTag) return Move_Pos;
  }
}

// Stops at zero: 5 falls to 3, then 1, then 0.
void CatAI::DecreaseStrength() {
  if (started_) Strength.SetValue(std::max(Strength.Value() - kStrengthPerWalk, 0.f));
}

void CatAI::SetOff() {
  SpeedPattern();
  DecreaseStrength();
  if (!CatAgent) return;
  // SpeedPattern has just chosen this speed, so it must run before the copy.
  CatAgent->speed = speed;
  CatAgent->SetDestination(endPosition);
  CatAgent->isStopped = false;
  way_begun_ = true;
}

// An agent without a path has finished only if it was given a way; without way_begun_, a cat that
// never set off would seem to have arrived. With no agent at all, the way is over as soon as it
// begins.
bool CatAI::IsWayOver() const {
  return way_begun_ && (!CatAgent || !CatAgent->HasPath());
}

void CatAI::Halt() {
  way_begun_ = false;
  if (CatAgent) CatAgent->isStopped = true;
}

void CatAI::ChangFace(int index, bool IsDelayChange) {
  if (!CatFaceRender || index < 0 || index >= static_cast<int>(FaceTexture.size())) return;
  if (CatFaceRender->materials.size() < 2) CatFaceRender->materials.resize(2);
  CatFaceRender->materials[1].texture = FaceTexture[static_cast<std::size_t>(index)];
  // Drops the timer of an earlier face, which would cut the new one short: a face set at 0 s and
  // again at 2 s lasts until 5 s, not 3 s.
  face_back_.Cancel();
  if (IsDelayChange) face_back_ = After(kFaceSeconds, [this] { DelayChangeFace(); });
}

void CatAI::DelayChangeFace() {
  ChangFace(0, false);
}

// --- Cat5_AI

void Cat5_AI::OnStart() {
  // The body is put at the area's centre before the first draw, because the draw takes its height
  // from the body.
  TakeLimits();
  if (P_Cat && MoveArea) {
    const Vec3 area = MoveArea->LocalPosition();
    P_Cat->SetLocalPosition({area.x, 0, area.z});
  }
  endPosition = RandPosition();
  MarkTarget();
  if (P_Cat) {
    controller = P_Cat->GetInChildren<CharacterController>();
    animator = P_Cat->GetInChildren<Animator>();
  }
}

// The area's local position is used together with the body's, so the two must share one parent
// space.
Vec3 Cat5_AI::RandPosition() {
  const Vec3 centre = MoveArea ? MoveArea->LocalPosition() : Vec3(0);
  Random& random = Random::Get();
  Move_Pos = {random.Uniform(centre.x + R_xlimit, centre.x + L_xlimit), P_Cat ? P_Cat->LocalPosition().y : 0,
              random.Uniform(centre.z + F_zlimit, centre.z + B_zlimit)};
  return Move_Pos;
}

void Cat5_AI::MarkTarget() {
  if (MoveTarget) MoveTarget->SetLocalPosition(endPosition);
}

// Falls a little in each frame, before anything else, and lets the cat act only on the ground. In
// a frame of 0.05 s the fall speed grows by 1; clearing it on the ground keeps it from building up
// while the cat stands.
bool Cat5_AI::MayAct() {
  if (!controller) return false;
  moveDirection.y -= gravity * Time::Delta();
  controller->Move(moveDirection * Time::Delta());
  if (controller->isGrounded()) moveDirection.y = 0;
  return controller->isGrounded();
}

void Cat5_AI::SetOff() {
  SpeedPattern();
  // Starts the count of held-up time afresh, since the nearest distance to the old spot says
  // nothing about the new one.
  Halt();
}

void Cat5_AI::Halt() {
  blocked_seconds_ = 0;
  // Infinity makes the first step of a way count as progress, whatever its length.
  nearest_ = std::numeric_limits<float>::infinity();
}

void Cat5_AI::Travel() {
  CatPos = P_Cat->LocalPosition();
  const Vec3 spot{endPosition.x, CatPos.y, endPosition.z};
  const float seconds = Time::Delta();
  // Capped at the distance left, so the last step cannot overshoot the spot.
  const float step = std::min(speed * seconds, glm::distance(spot, CatPos));
  // Also keeps a zero vector from being normalized when the body is already on the spot.
  if (step <= 0) return;
  const Vec3 heading = Normalized(spot - CatPos);
  // Its spots lie in its own object's space; its body meets the furniture and the other cats in the world's.
  const SceneObject* space = P_Cat->parent();
  const Mat4 to_world = space ? space->Matrix() : Mat4(1);
  const Vec3 goal{to_world * Vec4(spot, 1)};
  const Vec3 world_step{to_world * Vec4(heading * step, 0)};
  // Straight at the spot, and round the other cats when they know of its body.
  if (const auto* body = P_Cat->Get<NavMeshObstacle>()) {
    const float world_speed = glm::length(Vec3(to_world * Vec4(heading * speed, 0)));
    controller->Move(body->StepToward(goal, world_speed, seconds));
  } else {
    controller->Move(world_step);
  }
  // Held up until it comes nearer than ever before on this way, by a share of its stride.
  const float left = FloorDistance(P_Cat->Position(), goal);
  // With a stride of 0.02 and a nearest distance of 1, the body must get below 0.996 to count as
  // moving. Otherwise the frame's time adds up until IsWayOver gives the spot up.
  if (left < nearest_ - kHeldUpShare * glm::length(world_step)) {
    nearest_ = left;
    blocked_seconds_ = 0;
  } else {
    blocked_seconds_ += seconds;
  }
  // A heading along z gives 0 degrees and one along x gives 90. The cat faces its spot even while
  // it steps aside round another cat.
  P_Cat->SetLocalRotation(FromEuler({0, Degrees(std::atan2(heading.x, heading.z)), 0}));
}

// --- CatController

void CatController::OnEnable() {
  if (animator) animator->SetBool("Walk", true);
}

// The tree, the agent and the wandering can each move the cat, so all three are stopped before it
// is turned.
void CatController::moveToTarget() {
  if (auto* tree = object().Get<BehaviorTree>()) tree->SetEnabled(false);
  if (Cat) {
    if (auto* agent = Cat->Get<NavMeshAgent>()) agent->isStopped = true;
  }
  if (catAI) catAI->SetEnabled(false);
  const Quat facing = FromEuler({0, 180, 0});
  if (Cat) Cat->SetRotation(facing);
  if (animator) {
    for (const char* gait : {"Walk", "Trot", "Run"}) animator->SetBool(gait, false);
  }
  After(1, [this] { onCatMoveDone(); });
}

void CatController::onCatMoveDone() {
  if (animator) animator->SetTrigger("EnterIdle");
  if (Cat) Cat->SetRotation(FromEuler({0, 180, 0}));
}

void CatController::RestartCatAI() {
  if (animator) animator->SetBool("Walk", true);
  if (catAI) catAI->SetEnabled(true);
  if (Cat) {
    if (auto* agent = Cat->Get<NavMeshAgent>()) agent->isStopped = false;
  }
  // The flag is set before the tree is switched on, so that it already holds when the switch takes
  // effect.
  if (auto* tree = object().Get<BehaviorTree>()) {
    tree->StartWhenEnabled = true;
    tree->SetEnabled(true);
  }
}

// --- CatInVisibleControl

void CatInVisibleControl::OnVisible() {
  if (AISet) AISet->SetEnabled(true);
}

// The fall and the walk both run in the frame update, so they pause together. The spot and the
// held-up time are kept, and the walk goes on from there.
void CatInVisibleControl::OnInvisible() {
  if (AISet) AISet->SetEnabled(false);
}

}  // namespace orbly
