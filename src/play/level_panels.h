#pragma once

#include "model/level_mode.h"
#include "platform/scene/component.h"

namespace orbly {

/// The panels that the level controller opens. Each comes with the dim background that it needs.
class LevelPanels : public Component {
 public:
  /// Plays the intro of one of the nine game types. Its end, or that of the tutorial that follows it, clears
  /// the controller's `isGuide`.
  virtual void ShowLevelTarget(GameType type) = 0;
  /// The player has followed the finger hint.
  virtual void HideFingerHint() = 0;
  /// The win sequence takes the pause button, the booster bar and the swap button away.
  virtual void WinCall() = 0;
  /// Shows the score and `Commondata.current_level_add_coin`.
  virtual void ShowWinPanel() = 0;
  /// Offers more time or more shots; `with_video` picks the variant that has the advertisement button.
  virtual void ShowTimeOffer(bool with_video) = 0;
  virtual void ShowShotsOffer(bool with_video) = 0;
  virtual void ShowLosePanel() = 0;
  /// The level could not be loaded: says so, and leads back to the map.
  virtual void ShowLoadFailure() = 0;
};

}  // namespace orbly
