#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace orbly {

class playStarEffect;

/// The avatar on the map, which walks to the next button after a first win and commits its result there.
class Dogpath final : public Component {
 public:
  Ref<SceneObject> planbg;         ///< The dim background.
  Ref<SceneObject> planComplete;   ///< Shown when the last level is done.
  Ref<playStarEffect> planplay;    ///< The play panel.
  Ref<SceneObject> noEnoughHeart;  ///< The no-hearts panel.
  AudioClip dialog_show;
  AudioClip btn_click;
  /// Finds the button of a level on this map, or null.
  std::function<SceneObject*(int level)> find_button;

  /// Stores the stars and coins of the level just won, once, and opens the next level's play panel when the
  /// player asked for it.
  void complete();
  /// Pays a first win that is still owed from an earlier run or from the last level, if any.
  void CommitOwed();
  /// Shows the panel for a player who has finished the last level.
  void CompleteLevel();
  /// Walks to the next level's button, then commits.
  void DogMove();

 private:
  /// The buttons of `level` and the one before show the data as it is now.
  void RefreshButtons(int level);

  int levelTarget = 0;
  Vec3 setVec{0};  ///< Where the walk ends.
};

}  // namespace orbly
