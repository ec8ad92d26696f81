#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The number that flies to the shot counter, along its object's PathTween, after shots were added or taken.
/// The counter shows the new count when it arrives.
class EditPopNumber final : public Component {
 public:
  void OnStart() override;

 private:
  void complete(int change);
};

/// The chick, which now and then gives a shot.
class PetChickControl final : public Component {
 public:
  AudioClip clip1;
  AudioClip clip2;
  Ref<Animator> anima;       ///< Cheers while its "ani_tag" is 1.
  Template numberChick;      ///< Carries a `NumberChick`.
  Template prefabPar;        ///< A burst of particles.
  std::vector<Vec3> path;    ///< Its hop, in the space of its parent.
  Ref<SceneObject> flights;  ///< Holds what it sends off.

  /// One time in three, cheers and sends off a shot.
  void GiveBubble();
  /// Bursts with sparkles and hops.
  void playPartical();
};

/// The shot that the chick has sent off.
class NumberChick final : public Component {
 public:
  /// Adds the shot, unless the level was decided or has stopped for the offer of more meanwhile.
  void setNumber();
};

}  // namespace orbly
