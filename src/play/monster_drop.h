#pragma once

#include "platform/scene/scene_object.h"

namespace orbly {

class BubbleManager;

/// The stage of a monster drop level: the pots and pens, and the moment the monsters become falling bodies.
class MonsterDrop : public Component {
 public:
  explicit MonsterDrop(BubbleManager& level) : level_(level) {}

  /// The board has risen past where the pots stand: they appear and the monsters let go. Only the first call
  /// acts.
  void Begin();

 private:
  BubbleManager& level_;
  Ref<SceneObject> monster_54_;  ///< The pots, the pens and the zone that counts the monsters.
};

}  // namespace orbly
