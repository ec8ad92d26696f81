#include "screens/switches.h"

#include "model/commondata.h"
#include "model/constants.h"
#include "platform/storage/prefs.h"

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

void ShowSwitch(SpriteRenderer& icon, int value, const std::array<Sprite, 2>& sprites) {
  if (value == G::open) icon.sprite = sprites[0];
  if (value == G::close) icon.sprite = sprites[1];
}

}  // namespace orbly
