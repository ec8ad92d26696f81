#pragma once

#include <functional>

#include "model/bubble.h"

namespace orbly {

class BubbleManager;

/// The two bubbles at the launcher: the shooter and the next one. Chooses their colours, keeps the count of
/// shots in step, and puts boosters and rewards into the shooter.
class ShooterQueue : public Component {
 public:
  explicit ShooterQueue(BubbleManager& level) : level_(level) {}

  /// The bubble that is loaded and not yet fired, or null.
  Bubble* shooter() const { return shooter_; }
  Bubble* next() const { return next_; }
  /// No shot is left, loaded, waiting or owed.
  bool IsSpent() const;

  /// Sets the count of shots, at least to 0, and shows it.
  void SetShotsLeft(int shots);
  /// Moves the next bubble up and makes a new one, as far as the shots reach.
  void Load();
  /// Fills whichever slot had run empty, after shots were given.
  void Refill();
  /// Hands the shooter over to be fired, standing on the launch point; null without one.
  Bubble* TakeShooter();
  /// Empties both slots.
  void Clear();

  /// Swaps the shooter and the next bubble.
  void ExchangeBull();
  /// Turns the shooter into the booster `tag`, or a booster back into what it replaced.
  void ExchangeShootBull(Bubble::Type tag);
  /// Turns the shooter into the booster `tag`.
  void ExchangeColorBull(Bubble::Type tag);

  /// Owes the player a reward bubble at the end of the next scroll.
  void RewardSpecialBall() { reward_is_special_ball_ = true; }
  /// If that reward is owed, flies it into the shooter; then, or else at once, calls `done`.
  void playSpcialBallAnimation(std::function<void()> done);

  /// A random colour from the board that the player is working on; `None` when there is none.
  Bubble::Type GetBubbleTypes() const;
  /// A loose bubble of `type`, or of `GetBubbleTypes()` for `None`. Colours come from the pool.
  Bubble& GetShooterBubbleAtPosition(Vec3 position, Bubble::Type type);
  Vec3 GetNextPosition() const;

 private:
  void LoadShoottype_one();
  void LoadShoottype_two();
  bool LoadStreakReward(Bubble::Type reward);
  void MoveNextUp();
  void BringIn(Bubble::Type type);
  void MakeNext(Bubble::Type type);
  void ReplaceShooter(Vec3 position, Bubble::Type type);
  void RewardAdsGiveBubble();
  void OnAdsRewardComplete();
  void RewardBallComplete(Bubble& reward);

  BubbleManager& level_;
  Ref<Bubble> shooter_;
  Ref<Bubble> next_;
  Bubble::Type bubble_tag_ = Bubble::Type::Color1;  ///< What the booster in the shooter replaced.
  bool reward_is_special_ball_ = false;
};

}  // namespace orbly
