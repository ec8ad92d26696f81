#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// On the intro panel: answers the events of its animation. When the scene's first intro ends, the level's
/// tutorial opens if it has one that was never shown.
class endanim final : public Component {
 public:
  Ref<SceneObject> panel_guide;  ///< Carries `PanelGuide`; hidden until a tutorial opens.
  AudioClip dialog_show;
  int LevelSet = 0;  ///< The level's file number.

  void playDialogShow() const;
  /// Hides the intro, and either opens the tutorial or lets the player aim.
  void closeAnimation();
};

}  // namespace orbly
