#pragma once

#include "platform/scene/scene_object.h"

namespace orbly {

class BubbleManager;

/// The pressure level: from the first shot on the board sinks, and the level is lost when it crosses the
/// line.
class PressureLine : public Component {
 public:
  explicit PressureLine(BubbleManager& level) : level_(level) {}

  /// The level is won: the line goes and the ceiling lifts away.
  void Lift();

  void OnCreate() override;
  void OnFixedStep() override;
  void OnUpdate() override;

 private:
  void Sink();
  void UpdateUnderpressure();
  void Blink();
  void ShowAlarm(bool alarm);

  BubbleManager& level_;
  Ref<SceneObject> press_line_;
  /// The ceiling that presses the board down. It waits under the head-up display while the board rises
  /// into view; from the first shot on its lower edge is the board's top edge.
  Ref<SceneObject> top_parent_;
  int last_row_count_ = 0;
  bool sinks_this_step_ = true;
  float lag_ = 0;        ///< How far the board is shown above its top edge, after that edge has jumped down.
  float lag_speed_ = 0;  ///< Units a second.
  float since_blink_ = 0;
  float since_alarm_ = 0;
  bool alarm_shown_ = false;
};

}  // namespace orbly
