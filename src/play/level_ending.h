#pragma once

#include "platform/scene/component.h"

namespace orbly {

class BubbleManager;

/// 0 to 3: one star for each third of the level's maximum score.
int StarsFor(float score, float max_score);

/// How a level ends: the win sequence with its stored result, the offer to go on, and the loss.
class LevelEnding : public Component {
 public:
  explicit LevelEnding(BubbleManager& level) : level_(level) {}

  bool won() const { return won_; }

  /// Starts the win sequence, which ends in the win panel.
  void winCallback();
  /// The shots or the time have run out: pauses and offers more.
  void loseCallback();
  /// The level is lost: the lose panel opens, after an interstitial when one may be shown.
  void CancerPlayBuy();

 private:
  // The four steps of the win sequence.
  void showNext0();
  void showNext1();
  void showNext2();
  void showNext3();

  void DropAllBull();
  void shooterAllBull();
  void ShooterIng(int num);
  void Manipulationdata();

  BubbleManager& level_;
  Pending fireworks_;
  bool won_ = false;
};

}  // namespace orbly
