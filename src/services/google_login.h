#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace orbly {

/// The map's sign-in button, which opens the leaderboard once the player is signed in.
class GoogleLogin final : public Component {
 public:
  AudioClip btn_click;

  void buttonClicked();

 private:
  static void Authenticate();
};

}  // namespace orbly
