/*
 * Keeps the two switches in `Commondata` and the preferences store in step: each toggle flips the
 * value in memory, then stores it. LoadSwitches should run before a toggle, which starts from the
 * value in memory.
 */
#include "screens/switches.h"

#include "model/commondata.h"
#include "model/constants.h"
#include "platform/storage/prefs.h"
#include "services/audio_manager.h"

namespace orbly {

void LoadSwitches() {
  Commondata.game_music = Prefs::Get().GetInt(G::music_name, G::open);
  Commondata.game_sound = Prefs::Get().GetInt(G::sound_name, G::open);
}

void FlipSwitch(int& value) {
  if (value == G::open) {
    value = G::close;
  } else if (value == G::close) {
    value = G::open;
  }
}

// `play_music` must hold a function, since calling an empty std::function throws. It is called
// only when the switch turns on, after the audio manager has been unpaused.
void ToggleMusicSwitch(const std::function<void()>& play_music) {
  FlipSwitch(Commondata.game_music);
  if (Commondata.game_music == G::close) {
    AudioManager::Instance()->stopMusic();
  } else if (Commondata.game_music == G::open) {
    AudioManager::Instance()->UnpauseMusic();
    play_music();
  }
  Prefs::Get().SetInt(G::music_name, Commondata.game_music);
}

void ToggleSoundSwitch() {
  FlipSwitch(Commondata.game_sound);
  Prefs::Get().SetInt(G::sound_name, Commondata.game_sound);
}

void ShowSwitch(SpriteRenderer& icon, int value, const std::array<Sprite, 2>& sprites) {
  if (value == G::open) icon.sprite = sprites[0];
  if (value == G::close) icon.sprite = sprites[1];
}

}  // namespace orbly
