/*
 * Animates the cat that does the shooting and ties its moves to the level. OnStart() creates the
 * level's cat and runs it along `Path`; Shoot_begin() schedules the first shooter bubble, and
 * until that has loaded Throw() ignores shots. A throw fires the bubble itself, not just the
 * animation and sound.
 */
#include "screens/level/sprite_animation.h"

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/scene/resources.h"
#include "play/bubble_manager.h"
#include "play/shot_flight.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

void Play(const char* clip) {
  AudioManager::Instance()->PlaySound(AudioClip(clip));
}

void HideStreakGlow() {
  BubbleManager::Find()->stage().fiveshooteffect->SetActive(false);
}

}  // namespace

int Sprite_Animation::CatOfLevel(int level) {
  // Searches down from the last cat, so the thresholds must ascend. With thresholds 1, 10 and 20,
  // level 15 gets cat 1; a level below them all falls back to cat 0.
  int cat = static_cast<int>(GameDataManager::GetCatLevel.size()) - 1;
  while (cat > 0 && level < GameDataManager::GetCatLevel[cat]) --cat;
  return cat;
}

void Sprite_Animation::OnStart() {
  const Template cat("Animals/Cat_" + std::to_string(CatOfLevel(Commondata.level_number)));
  SceneObject& animal = *Instantiate(cat, {.parent = &object()});
  animal.SetLocalPosition({-1, 0, -0.13f});
  player_ani_ = animal.GetInChildren<Animator>();
  FollowPath(animal, Path, 5, {.local = true, .look_ahead = 0.01f}).SetEase(Ease::kLinear).OnComplete([this] {
    // Ends the run, after which throws are animated.
    player_ani_->SetBool("Run", false);
  });
  Play("clip_enter");
}

void Sprite_Animation::Shoot_begin() {
  // Drops a load still waiting, so that two calls in a row load one bubble.
  begin_.Cancel();
  begin_ = After(1, [] { BubbleManager::Find()->LoadShooterBubble(); });
}

void Sprite_Animation::Throw(const char* clip) {
  if (begin_.IsPending()) return;
  BubbleManager::Find()->flight().StartFire();
  Play(clip);
  // A cat still running in fires without the throwing pose.
  if (!player_ani_->GetBool("Run")) player_ani_->SetTrigger("Throw");
}

void Sprite_Animation::Shoot_Five() {
  Play("clip_win");
}

void Sprite_Animation::Shoot_win() {
  HideStreakGlow();
  Play("clip_win");
  player_ani_->SetTrigger("Win");
}

void Sprite_Animation::Shoot_faild() {
  HideStreakGlow();
  Play("clip_faild");
  player_ani_->SetTrigger("Sulk");
}

}  // namespace orbly
