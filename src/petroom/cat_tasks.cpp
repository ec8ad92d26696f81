/*
 * Lets a behaviour tree check for food and send a cat to eat it. A meal passes through three
 * stages told by two flags: walking, arrived, and eating. The portion leaves the shared count when
 * eating starts and goes back if the pot moves or the meal is cut short. Wandering is off
 * meanwhile, because it would steer the same agent.
 */
#include "petroom/cat_tasks.h"

#include "petroom/cat_ai.h"
#include "petroom/ui_in_door_scene.h"

namespace orbly {
namespace {

constexpr float kReachDistance = 0.8f;
constexpr int kPotEmptyFace = 1;

}  // namespace

void CompareSharedBoolFood::OnAwake() {
  InDoor = UIInDoorScene::Instance;
}

TaskStatus CompareSharedBoolFood::OnUpdate() {
  return InDoor && InDoor->CatFoodCount > 0 ? TaskStatus::kSuccess : TaskStatus::kFailure;
}

void GoEat::OnAwake() {
  strength = tree().GetVariable<float>("Strength");
  InDoor = UIInDoorScene::Instance;
  endPosition = PotPlace();
  if (auto* controller = object().Get<CatController>()) {
    CatTrans = controller->Cat;
    animator = controller->animator;
  }
  if (CatTrans) CatAgent = CatTrans->Get<NavMeshAgent>();
  aiSet = object().Get<CatAI>();
}

// Without a pot the last place is returned, so OnUpdate sees no move and does not set off again.
Vec3 GoEat::PotPlace() const {
  return InDoor && InDoor->FoodPot ? InDoor->FoodPot->Position() : endPosition;
}

// Borrows the wandering component's choice of gait, which also sets the animator, but goes round
// its SetOff, so a walk to the pot costs no strength.
void GoEat::ChooseSpeed() {
  if (!aiSet) return;
  aiSet->SpeedPattern();
  speed = aiSet->speed;
  if (CatAgent) CatAgent->speed = speed;
}

void GoEat::HeadForPot() {
  endPosition = PotPlace();
  if (!CatAgent) return;
  CatAgent->SetDestination(endPosition);
  CatAgent->isStopped = false;
  way_begun_ = true;
}

void GoEat::OnStart() {
  IsArrived = IsEating = false;
  if (aiSet) aiSet->SetEnabled(false);
  HeadForPot();
  ChooseSpeed();
}

TaskStatus GoEat::OnUpdate() {
  if (!InDoor || !CatTrans) return TaskStatus::kFailure;
  // An exact comparison works because endPosition is a copy of the pot's place; the slightest move
  // counts.
  const bool pot_moved = PotPlace() != endPosition;
  if (!IsArrived) {
    if (pot_moved) HeadForPot();
    // A pot that cannot be reached is eaten from where the way ends.
    const bool way_over = way_begun_ && CatAgent && !CatAgent->HasPath();
    if (glm::distance(CatTrans->Position(), endPosition) < kReachDistance || way_over) {
      if (CatAgent) CatAgent->isStopped = true;
      if (aiSet) aiSet->StopGaits();
      IsArrived = true;
      way_begun_ = false;
    }
    return TaskStatus::kRunning;
  }
  if (!IsEating) {
    // Looked at again on arrival, since another cat may have taken the last portion during the
    // walk.
    if (InDoor->CatFoodCount < 1) {
      if (aiSet) {
        aiSet->ChangFace(kPotEmptyFace, true);
        aiSet->SetEnabled(true);
      }
      if (animator) animator->SetBool("Walk", true);
      return TaskStatus::kFailure;
    }
    // The number is added to the count, so -1 takes a portion and 1 gives it back.
    InDoor->DecreaseFood(-1);
    IsEating = true;
    if (animator) animator->SetBool("Eat", true);
    return TaskStatus::kRunning;
  }
  // Strength gained so far is kept; only the portion goes back, and the cat walks to the pot anew.
  if (pot_moved) {
    if (animator) animator->SetBool("Eat", false);
    IsArrived = IsEating = false;
    InDoor->DecreaseFood(1);
    if (aiSet) aiSet->ChangFace(kPotEmptyFace, true);
    ChooseSpeed();
    HeadForPot();
    return TaskStatus::kRunning;
  }
  // Gained per update, not per second: from 40 it takes about 200 updates to reach 100.
  strength.SetValue(strength.Value() + kBite);
  if (strength.Value() < kFull) return TaskStatus::kRunning;
  strength.SetValue(kFull);
  // Must be cleared before success is returned, or OnEnd would put the eaten portion back.
  IsEating = false;
  if (animator) animator->SetBool("Eat", false);
  // Switching it on also saves the strength, so the full value has to be set by now.
  if (aiSet) aiSet->SetEnabled(true);
  if (CatAgent) CatAgent->isStopped = false;
  InDoor->Notifi();
  return TaskStatus::kSuccess;
}

void GoEat::OnEnd() {
  if (!IsEating) return;
  // A meal cut short (the cat is shown close up, hidden or let out of the room) goes back into the pot, and
  // leaves no cat chewing on nothing.
  IsEating = false;
  if (InDoor) InDoor->DecreaseFood(1);
  if (animator) animator->SetBool("Eat", false);
}

}  // namespace orbly
