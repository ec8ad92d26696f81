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
constexpr float kSetOffDistance = 0.8f;
constexpr float kArrivalDistance = 0.4f;
constexpr int kSpotDraws = 3;
constexpr std::array<const char*, 6> kRests{"Aomuke", "KoroL", "Tume", "Suwari", "Marul", "Fuse"};
constexpr float kFaceSeconds = 3;
/// A move that covers less than this share of what was asked of it was held up.
constexpr float kHeldUpShare = 0.2f;

}  // namespace

// --- CatWanderer

void CatWanderer::TakeLimits() {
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

void CatWanderer::SpeedPattern() {
  StopGaits();
  const bool runs = Random::Get().Below(5) < 2;
  speed = runs ? Speeds().x : Speeds().y;
  if (animator) animator->SetBool(runs ? "Run" : "Trot", true);
}

void CatWanderer::RandAnimation() {
  if (animator) animator->SetTrigger(Random::Get().Pick(kRests));
}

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
    const bool resting = animator && animator->Current().tag == kIdleTag;
    if (UpdateSpeed > kRestCheckSeconds && resting) {
      UpdateSpeed = 0;
      if (!MoveTarget_MoveFlag) {
        OnMove_Flag = true;
        endPosition = RandPosition();
        MarkTarget();
        if (glm::distance(OwnPlace(), endPosition) > kSetOffDistance) {
          MoveTarget_MoveFlag = true;
          SetOff();
        }
        if (glm::distance(BodyPlace(), endPosition) < kArrivalDistance) Arrive();
      }
    }
    if (!OnMove_Flag) return;
  }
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
  CatAgent->isStopped = false;
}

void CatAI::OnDisable() {
  SaveStrength();
}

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

void CatAI::DecreaseStrength() {
  if (started_) Strength.SetValue(std::max(Strength.Value() - kStrengthPerWalk, 0.f));
}

void CatAI::SetOff() {
  SpeedPattern();
  DecreaseStrength();
  if (!CatAgent) return;
  CatAgent->speed = speed;
  CatAgent->SetDestination(endPosition);
  CatAgent->isStopped = false;
  way_begun_ = true;
}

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
  face_back_.Cancel();
  if (IsDelayChange) face_back_ = After(kFaceSeconds, [this] { DelayChangeFace(); });
}

void CatAI::DelayChangeFace() {
  ChangFace(0, false);
}

// --- Cat5_AI

void Cat5_AI::OnStart() {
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

bool Cat5_AI::MayAct() {
  if (!controller) return false;
  moveDirection.y -= gravity * Time::Delta();
  controller->Move(moveDirection * Time::Delta());
  if (controller->isGrounded()) moveDirection.y = 0;
  return controller->isGrounded();
}

void Cat5_AI::SetOff() {
  SpeedPattern();
  blocked_seconds_ = 0;
}

void Cat5_AI::Travel() {
  CatPos = P_Cat->LocalPosition();
  const Vec3 to_spot = Vec3(endPosition.x, CatPos.y, endPosition.z) - CatPos;
  const float step = std::min(speed * Time::Delta(), glm::length(to_spot));
  if (step <= 0) return;
  const Vec3 heading = Normalized(to_spot);
  const SceneObject* space = P_Cat->parent();
  const Vec3 world_step = space ? Vec3(space->Matrix() * Vec4(heading * step, 0)) : heading * step;
  controller->Move(world_step);
  const bool held_up = controller->LastSidewaysStep() < kHeldUpShare * glm::length(world_step);
  blocked_seconds_ = held_up ? blocked_seconds_ + Time::Delta() : 0;
  P_Cat->SetLocalRotation(FromEuler({0, Degrees(std::atan2(heading.x, heading.z)), 0}));
}

// --- CatController

void CatController::OnEnable() {
  if (animator) animator->SetBool("Walk", true);
}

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
  if (auto* tree = object().Get<BehaviorTree>()) {
    tree->StartWhenEnabled = true;
    tree->SetEnabled(true);
  }
}

// --- CatInVisibleControl

void CatInVisibleControl::OnVisible() {
  if (AISet) AISet->SetEnabled(true);
}

void CatInVisibleControl::OnInvisible() {
  if (AISet) AISet->SetEnabled(false);
}

}  // namespace orbly
