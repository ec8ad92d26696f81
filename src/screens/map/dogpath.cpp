/*
 * Walks the avatar to the next level's button after a win and settles the win on arrival. DogMove
 * starts the tween, and its end calls complete, which commits the owed win, may open the next play
 * panel and then moves Commondata.level_number on. CommitOwed makes the same commit without a walk
 * or a panel. Both paths rely on CommitFirstWin returning the coins paid, so zero means there was
 * nothing new to save.
 */
#include "screens/map/dogpath.h"

#include <algorithm>

#include "model/commondata.h"
#include "model/constants.h"
#include "model/game_data_manager.h"
#include "model/levels.h"
#include "platform/tween/tween.h"
#include "platform/ui/transition.h"
#include "screens/map/level_button.h"
#include "screens/map/play_panel.h"
#include "services/audio_manager.h"
#include "services/user_save_controller.h"

namespace orbly {
namespace {

/// The avatar stands this far above the button it walks to.
constexpr float kAvatarLift = 0.2f;

}  // namespace

void Dogpath::CommitOwed() {
  GameDataManager& data = *GameDataManager::Instance();
  const int coins = data.CommitFirstWin();
  if (coins <= 0) return;
  if (UserSaveController* cloud = UserSaveController::Instance()) cloud->UpdateUserData();
}

void Dogpath::complete() {
  GameDataManager& data = *GameDataManager::Instance();
  const int level = Commondata.level_number;
  // The play side keeps a first win as owed until it is paid here, so that no way out of the level loses
  // or doubles it; a replay from the win panel may already have paid it.
  Commondata.current_level_add_coin = data.CommitFirstWin();
  if (Commondata.current_level_add_coin > 0) {
    if (UserSaveController* cloud = UserSaveController::Instance()) cloud->UpdateUserData();
  }
  // There is no level after the last, so this must come before the branch below, which loads the
  // target of level + 1.
  if (level >= G::GameMaxLevel) Commondata.isNext = false;
  if (Commondata.isNext) {
    if (data.getHeartNumber() <= 0) {
      if (noEnoughHeart) Show(*noEnoughHeart);
    } else {
      Commondata.game_is_pause = false;
      levelTarget = static_cast<int>(Levels::loadLevelTarget(level + 1));
      planplay->setTargetType(levelTarget);
      // While the rate prompt is open the play panel is held back; the flag set here tells
      // MainMenu::Close_rete_panel to open it.
      if (Commondata.rate_is_loading) {
        Commondata.rate_can_loading = true;
      } else {
        Commondata.UI_panel_show = true;
        if (planbg) Show(*planbg);
        Show(planplay->object());
        AudioManager::Instance()->PlaySound(dialog_show);
      }
    }
  }
  // Moves on only after the finished level's number has been used above, and stays at the last
  // level once there.
  Commondata.level_number = std::min(level + 1, G::GameMaxLevel);
  planplay->SetStarState();
  RefreshButtons(Commondata.level_number);
}

void Dogpath::RefreshButtons(int level) {
  if (!find_button) return;
  // After a win of level 7 this redraws 8, which may have become reachable, and 7, whose stars may
  // have changed.
  for (const int shown : {level, level - 1}) {
    if (SceneObject* button = find_button(shown)) {
      if (auto* look = button->Get<butttonAnimation>()) look->SetLevelChange();
    }
  }
}

void Dogpath::CompleteLevel() {
  AudioManager::Instance()->PlaySound(btn_click);
  Commondata.UI_panel_show = true;
  if (planComplete) Show(*planComplete);
}

void Dogpath::DogMove() {
  Commondata.dogcan_move = Commondata.rate_can_loading = false;
  const bool last = Commondata.level_number >= G::GameMaxLevel;
  SceneObject* target =
      find_button ? find_button(last ? G::GameMaxLevel : Commondata.level_number + 1) : nullptr;
  // With no button to walk to on this map, the win is committed at once rather than left owed.
  if (!target) return complete();
  setVec = target->Position() + Vec3(0, kAvatarLift, 0);
  KillTweens(object());
  MoveTo(object(), setVec, last ? 0.5f : 0.8f).SetEase(Ease::kLinear).OwnedBy(*this).OnComplete([this] {
    complete();
  });
}

}  // namespace orbly
