/*
 * Plays a cat's voice clips through the shared audio manager.
 */
#include "screens/decorations/player_sound_control.h"

#include "services/audio_manager.h"

namespace orbly {

void PlayerSoundControl::Play(const AudioClip& clip) {
  AudioManager::Instance()->PlaySound(clip);
}

}  // namespace orbly
