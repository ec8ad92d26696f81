#pragma once

#include <array>

#include "platform/animation/animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/scene/resources.h"
#include "platform/ui/progress_bar.h"

namespace orbly {

/// The score bar.
class ProgressChange final : public Component {
 public:
  explicit ProgressChange(ProgressBar& bar) : pao_slider(bar) {}

  /// Shows the score's share of the level's maximum; nothing when there is no maximum.
  void ChangeProgressBar();

  void OnStart() override;

 private:
  Ref<ProgressBar> pao_slider;
};

/// Gives the stars of the score bar, at one third, two thirds and all of the level's maximum score.
class starManager final : public Component {
 public:
  struct Slot {
    Template flying_star;    ///< Carries a `starmove`.
    Ref<SceneObject> image;  ///< Shown once the star has landed on it.
    bool given = false;
  };

  std::array<Slot, 3> slots;  ///< Left, middle, right.
  Ref<SceneObject> flights;   ///< Holds the stars on their way.
  Event<> StarGiven;

  /// Sends off the highest star that is due and not yet given: at most one a call.
  void GiveStar();
  /// Empties the slots.
  void Reset();
};

/// A star that swells and shrinks again on its way along its object's PathTween.
class starmove final : public Component {
 public:
  AudioClip mainscenegetstar;
  AudioClip moveToPoint;

  /// Bends the path's end to `image` and sets off; on landing it shows `image` and is gone.
  void InitMove(SceneObject& image);

 private:
  void scaleComplete();
  void complete();

  Ref<SceneObject> image_;
};

/// Brings in the stars of the win panel one after another, each time `Commondata.UI_win_isvisble` is raised.
class winStarEffect final : public Component {
 public:
  struct Star {
    Ref<Animation> arrival;  ///< Its object is hidden until its turn.
    AudioClip sound;
  };

  std::array<Star, 3> stars;
  float dealy = 0;  ///< Seconds between two stars.

  void OnUpdate() override;
  void OnDisable() override;

 private:
  Routine ShowStars(int winStarNum);
};

}  // namespace orbly
