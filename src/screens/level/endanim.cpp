/*
 * Ends the level's intro and decides whether the player may aim: once the panel is hidden,
 * `isGuide` is cleared unless a tutorial opens.
 */
#include "screens/level/endanim.h"

#include "model/chapters.h"
#include "model/commondata.h"
#include "platform/storage/prefs.h"
#include "play/bubble_manager.h"
#include "screens/level/panel_guide.h"
#include "services/audio_manager.h"

namespace orbly {

void endanim::playDialogShow() const {
  AudioManager::Instance()->PlaySound(dialog_show);
}

void endanim::closeAnimation() {
  // A repeated event would otherwise count as a later intro and clear `isGuide` while the tutorial
  // is open.
  if (!object().IsActive()) return;
  object().SetActive(false);
  BubbleManager& manager = *BubbleManager::Find();
  if (!manager.isFirstTouch) {
    manager.isGuide = false;
    return;
  }
  manager.isFirstTouch = false;
  LevelSet = LevelFileNumber(Commondata.level_number);
  const std::optional<GuideLevel> guide = GuideOf(Commondata.level_number);
  if (guide && panel_guide && Prefs::Get().GetInt(G::guide(guide->panel)) == 0) {
    panel_guide->SetActive(true);
  } else {
    manager.isGuide = false;
  }
}

}  // namespace orbly
