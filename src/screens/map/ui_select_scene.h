#pragma once

#include <array>
#include <string>

#include "model/chapters.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/label.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The chapter-selection panel: a lock on each chapter that is not reached yet, the stars won in each chapter
/// that is, and the way to any open chapter.
class UISelectScene final : public Component {
 public:
  std::array<Ref<SceneObject>, kChapters.size()> SceneLock;  ///< The first is never shown.
  std::array<Ref<Label>, kChapters.size()> SceneStars;
  AudioClip btn_click;
  int Level = 1;  ///< The next level to play.

  /// The stars won on the levels from `min` to `max` that lie below `Level`.
  int GetLevelStar(int min, int max) const;
  /// `sceneIndex` is the chapter's number as text.
  void GoToScene(const std::string& sceneIndex);
  /// Hides the banners.
  static void DestroyAds();

  void OnEnable() override;
};

}  // namespace orbly
