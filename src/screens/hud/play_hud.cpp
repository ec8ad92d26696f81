/*
 * Passes the level's news on to the parts of the display. Scores and shot counts are read from
 * `Commondata` during the call, so they must be set beforehand.
 */
#include "screens/hud/play_hud.h"

#include <fmt/core.h>

#include "model/commondata.h"
#include "platform/render/camera.h"

namespace orbly {

void PlayHud::ResetForLevel() {
  for (SceneObject* popup : flights->children()) popup->Destroy();
  starFlySet->Reset();
  levelTarget->changgeAcivae();
  // Not `ShowScore`, which could send off a star.
  WriteScore();
  ChangeNumLabel();
  ShowShotCount();
  ShowCombo(0);
  LevelLoaded.Raise();
}

void PlayHud::ShowScore() {
  WriteScore();
  starFlySet->GiveStar();
}

void PlayHud::WriteScore() {
  levelScore->text = fmt::format("{}", Commondata.current_Fraction);
  ChangeProgressBar();
}

void PlayHud::ShowShotCount() {
  ShootBallNumber->text = std::to_string(Commondata.current_bull_number);
}

void PlayHud::ShowShotCountChange(int change) {
  // The sign is part of the text, as in "+3"; `EditPopNumber` parses the change back out of it.
  Instantiate(popNumPrefab, {.parent = flights})->Get<Label>()->text = fmt::format("{:+}", change);
}

void PlayHud::ShowBoosterCounts() {
  p_clour->ChangeTextnum();
  p_clean->ChangeTextnum();
}

void PlayHud::DrainCombo() {
  if (!rewardChangeScri->moveOut()) rewardChangeScri->decreaseReaward();
}

Vec3 PlayHud::TargetIconPosition() const {
  // Screen coordinates link the UI camera's space to the main camera's.
  const Vec2 on_screen(Camera::For(kUiLayer)->WorldToScreen(levelTarget->object().Position()));
  return {Vec2(Camera::Main()->ScreenToWorld(on_screen)), 0};
}

}  // namespace orbly
