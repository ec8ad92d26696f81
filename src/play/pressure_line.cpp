/*
 * Sinks the board on fixed steps once the first shot has been fired, and ends the level when the
 * lowest row passes the line. The true top edge lives in the scroll's bounds, while `lag_` only
 * shifts where the board is drawn, so a sudden drop of the edge looks like a quick slide. The
 * ceiling simply follows the board's parent every frame.
 */
#include "play/pressure_line.h"

#include <algorithm>

#include "model/commondata.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "play/board_scroll.h"
#include "play/bubble_manager.h"
#include "play/level_ending.h"
#include "play/level_goal.h"

namespace orbly {
namespace {

constexpr float kSinkStep = 0.2f;
constexpr float kCatchUpSeconds = 0.2f;
constexpr float kWarningBand = 80;
/// Where the ceiling waits for the board to rise into view: just under the head-up display.
constexpr float kCeilingWaits = TopEdgeFor(show_rows);

}  // namespace

void PressureLine::OnCreate() {
  press_line_ = Instantiate(Template("Play/pressLine"), {.parent = &object()});
  top_parent_ = Instantiate(Template("Play/TopParent"), {.parent = &object()});
  ShowAlarm(false);
  // Puts the ceiling in place at once instead of leaving it at its template position until the
  // first update.
  OnUpdate();
}

void PressureLine::OnUpdate() {
  const float board_top = level_.scroll().ball_parent().LocalPosition().y;
  // Before the first shot the board does not sink: it is rising, or stands no lower than that.
  const float ceiling = level_.costCoin() ? board_top : std::max(board_top, kCeilingWaits);
  top_parent_->SetLocalPosition({0, ceiling, 0});
}

void PressureLine::OnFixedStep() {
  // Kept current until the first shot, so that the first `Sink` does not mistake an old count for
  // cleared rows.
  if (!level_.costCoin()) last_row_count_ = level_.scroll().current_max_rows();
  if (Commondata.game_is_pause || level_.iswinorlose() || !level_.costCoin()) return;
  // The board sinks on every other fixed step, but the lag shrinks on each one.
  sinks_this_step_ = !sinks_this_step_;
  lag_ = MoveTowards(lag_, 0, lag_speed_ * Time::kFixedStep);
  if (sinks_this_step_) Sink();
  level_.scroll().SetTop(level_.bounds().top(), lag_);
  if (sinks_this_step_) UpdateUnderpressure();
}

void PressureLine::Sink() {
  const int rows = level_.scroll().current_max_rows();
  float top = level_.bounds().top() - kSinkStep;
  // Clearing rows must not leave the board too far above the line.
  const float highest = TopEdgeFor(rows < show_rows ? show_rows : rows + 2);
  // If the rows go from 20 to 17, and `show_rows` is no more than 17, the edge may be no higher
  // than that for 19 rows. A jump of 30 units then becomes lag that closes at 150 units a second,
  // in 0.2 seconds.
  if (rows < last_row_count_ && top > highest) {
    lag_ += top - highest;
    lag_speed_ = lag_ / kCatchUpSeconds;
    top = highest;
  }
  last_row_count_ = rows;
  level_.scroll().SetTop(top);
}

void PressureLine::UpdateUnderpressure() {
  const float lower_edge = level_.bounds().top() - TopEdgeFor(level_.scroll().current_max_rows());
  const float clearance = lower_edge - press_line_->Position().y;
  if (clearance < 0) {
    level_.goal().MarkDecided();
    press_line_->SetActive(false);
    top_parent_->SetActive(false);
    level_.ending().CancerPlayBuy();
  } else if (clearance < kWarningBand) {
    Blink();
  } else {
    ShowAlarm(false);
  }
}

void PressureLine::Blink() {
  since_blink_ += Time::kFixedStep;
  since_alarm_ += Time::kFixedStep;
  if (since_blink_ <= 0.3f) return;
  since_blink_ = 0;
  // Tested only when the line changes colour, so with short steps the sound comes at about every
  // third change.
  if (since_alarm_ > 0.8f) {
    since_alarm_ = 0;
    level_.PlaySound(AudioClip("pressAlert"));
  }
  ShowAlarm(!alarm_shown_);
}

void PressureLine::ShowAlarm(bool alarm) {
  alarm_shown_ = alarm;
  press_line_->FindChild("redLine")->SetActive(alarm);
  press_line_->FindChild("blueLine")->SetActive(!alarm);
}

void PressureLine::Lift() {
  press_line_->SetActive(false);
  // Relies on the level being decided already; otherwise `OnFixedStep` would keep setting the
  // board's height against this tween. The ceiling rises too, because `OnUpdate` copies the
  // board's height.
  MoveTo(level_.scroll().ball_parent(), {0, 500, 0}, 2).OnComplete([this] { top_parent_->SetActive(false); });
}

}  // namespace orbly
