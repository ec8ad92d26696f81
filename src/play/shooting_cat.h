#pragma once

#include "platform/scene/component.h"

namespace orbly {

/// The cat at the launcher, through which every throw goes.
class ShootingCat : public Component {
 public:
  /// A level was just loaded: no throw for a second, then the cat loads the first shooter.
  virtual void Shoot_begin() = 0;
  // The three throws; each fires the shot at once.
  virtual void Shoot_right() = 0;
  virtual void Shoot_middle() = 0;
  virtual void Shoot_left() = 0;
  /// Cheers for a streak of five.
  virtual void Shoot_Five() = 0;
  virtual void Shoot_win() = 0;
  /// The level is lost.
  virtual void Shoot_faild() = 0;
};

}  // namespace orbly
