#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "play/shooting_cat.h"

namespace orbly {

/// The shooting cat: the cat that belongs to the level runs in, throws each shot, and cheers or sulks at the
/// end.
class Sprite_Animation : public ShootingCat {
 public:
  /// The waypoints of the run-in, in this object's space, where the cat is 1 tall.
  std::vector<Vec3> Path;

  /// The last cat whose level `level` has reached.
  static int CatOfLevel(int level);

  void Shoot_begin() override;
  void Shoot_right() override { Throw("clip_right"); }
  void Shoot_middle() override { Throw("clip_middle"); }
  void Shoot_left() override { Throw("clip_left"); }
  void Shoot_Five() override;
  void Shoot_win() override;
  void Shoot_faild() override;

  void OnStart() override;

 private:
  void Throw(const char* clip);

  Ref<Animator> player_ani_;
  Pending begin_;  ///< Throws are blocked while the first shooter is still to come.
};

}  // namespace orbly
