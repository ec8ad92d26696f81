#pragma once

#include "platform/render/label.h"
#include "play/level_hud.h"
#include "screens/hud/counters.h"
#include "screens/hud/reward_progress.h"
#include "screens/hud/score_display.h"
#include "screens/hud/target_display.h"

namespace orbly {

/// Hands the level controller's news to the parts of the head-up display.
class PlayHud final : public LevelHud {
 public:
  Ref<Label> levelScore;
  Ref<ProgressChange> p_change;
  Ref<starManager> starFlySet;
  Ref<target> levelTarget;
  Ref<numChanged> n_change;
  Ref<RewardProgress> rewardChangeScri;
  Ref<Propsscript> p_clour;
  Ref<Propsscript> p_clean;
  Ref<Label> ShootBallNumber;
  Template popNumPrefab;     ///< Carries a label and an `EditPopNumber`.
  Ref<SceneObject> flights;  ///< Holds the pop-ups; a level load empties it.
  /// Raised by each level load, for whatever is laid out by the level.
  Event<> LevelLoaded;

  void ResetForLevel() override;
  void ShowScore() override;
  void ChangeProgressBar() override { p_change->ChangeProgressBar(); }
  void ChangeNumLabel() override { n_change->ChangeNumLabel(); }
  void ShowShotCount() override;
  void ShowShotCountChange(int change) override;
  void ShowBoosterCounts() override;
  void ShowCombo(int streak) override { rewardChangeScri->setValue(streak); }
  void DrainCombo() override;
  Vec3 TargetIconPosition() const override;

 private:
  void WriteScore();
};

}  // namespace orbly
