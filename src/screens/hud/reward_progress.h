#pragma once

#include <array>

#include "platform/animation/animation.h"
#include "platform/ui/progress_bar.h"

namespace orbly {

/// The combo bar. From level 3 on it slides in at a streak of two, and out once it has drained.
class RewardProgress final : public Component {
 public:
  struct Skin {
    Sprite fill;
    Sprite background;
    Sprite caption;
    std::array<Sprite, 3> numbers;  ///< For streaks of 3, 4 and 5.
  };

  Skin usual_skin;
  Skin timed_skin;
  Ref<Animation> ani;            ///< Has the clips "rewardProgress" (in) and "rewardProgressOut".
  Ref<Animation> spriteImage;    ///< The pulse of the streak number.
  Ref<Animation> progressTween;  ///< The pulse of the bar from a streak of four on.
  Ref<ProgressBar> pro;
  Ref<SpriteRenderer> foreSprite;
  Ref<SpriteRenderer> backSprite;
  Ref<SpriteRenderer> streakNumber;
  Ref<SpriteRenderer> streakSprite;  ///< The caption.
  Ref<SceneObject> smallParticle;
  Ref<SceneObject> bigParticle;

  /// Shows a streak; 0 drains the bar.
  void setValue(int number);
  /// Drains the bar.
  void decreaseReaward();
  bool moveOut() const { return out_of_view_; }

  void OnUpdate() override;

 private:
  const Skin& skin() const;
  void checkStreakImage();
  void SlideIn();
  void ShowStreak(int number);
  void moveToOut();

  bool out_of_view_ = true;
  bool decrease = false;
};

}  // namespace orbly
