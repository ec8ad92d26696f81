#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace orbly {

/// The head-up display, as the level controller drives it. It shows what the controller and `Commondata`
/// hold.
class LevelHud : public Component {
 public:
  /// A level was just loaded: no score, stars or combo, its target icon and shots, and every button back.
  virtual void ResetForLevel() = 0;
  /// The score changed: its bar and labels follow, and a star that is due flies in.
  virtual void ShowScore() = 0;
  /// Refreshes the score bar alone.
  virtual void ChangeProgressBar() = 0;
  /// Refreshes the target counter.
  virtual void ChangeNumLabel() = 0;
  virtual void ShowShotCount() = 0;
  /// The pop-up "+3" or "-3" of a shot-count bubble.
  virtual void ShowShotCountChange(int change) = 0;
  virtual void ShowBoosterCounts() = 0;
  /// Shows a streak of 0 to 5 on the combo bar.
  virtual void ShowCombo(int streak) = 0;
  /// A reward bubble was fired: the combo bar drains if it is in view.
  virtual void DrainCombo() = 0;
  /// Where the target icon is, in the main camera's world units at z = 0.
  virtual Vec3 TargetIconPosition() const = 0;
};

}  // namespace orbly
