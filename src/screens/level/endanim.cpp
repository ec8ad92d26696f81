#include "screens/level/endanim.h"

#include "play/bubble_manager.h"
#include "services/audio_manager.h"

namespace orbly {

void endanim::playDialogShow() const {
  AudioManager::Instance()->PlaySound(dialog_show);
}

void endanim::closeAnimation() {
  if (!object().IsActive()) return;
  object().SetActive(false);
  BubbleManager& manager = *BubbleManager::Find();
  manager.isFirstTouch = false;
  manager.isGuide = false;
}

}  // namespace orbly
