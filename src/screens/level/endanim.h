#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// On the intro panel: answers the events of its animation.
class endanim final : public Component {
 public:
  AudioClip dialog_show;

  void playDialogShow() const;
  /// Hides the intro and lets the player aim.
  void closeAnimation();
};

}  // namespace orbly
