#pragma once

#include "platform/scene/component.h"

namespace orbly {

class BubbleManager;

/// The level's target, the progress towards it, and the check that finds the level won or lost.
class LevelGoal : public Component {
 public:
  /// Takes the target from `Commondata`.
  explicit LevelGoal(BubbleManager& level);

  int Target_quantity() const { return target_; }
  /// Seconds gone, empty top cells, rescues, monsters or cores, by the game type.
  int Target_current_number() const { return progress_; }
  void setTargetCurNum(int num);

  /// The level is decided: the checks, aiming and the shooter queue have stopped.
  bool iswinorlose() const { return decided_; }
  void MarkDecided() { decided_ = true; }

  /// A frame of unpaused play has passed; ten times a second, from the first shot on, the check runs.
  void Advance(float frame_seconds);

  /// Goes on with twenty fresh seconds.
  void resetbuyTimeData();
  /// Goes on with five more shots.
  void resetbuyBallData();

 private:
  void WinOrLose(float time, float frame_seconds);
  void RunClock(float time);
  bool IsWon() const;
  bool HasRunOutOfShots(float frame_seconds);

  BubbleManager& level_;
  int target_;
  int progress_ = 0;
  bool decided_ = false;
  float since_check_ = 0;
  float since_second_ = 0;
  float out_of_shots_for_ = 0;
};

}  // namespace orbly
