/*
 * Drives the clock in two phases. While `time_start` is set, `CountUp` raises `current_num` from 0
 * to the level's seconds; afterwards `OnUpdate` computes it afresh as the target less the game
 * time. `last_num` and `current_ban_num` hold what was drawn last, so the text and the scaling
 * tweens are touched only on a change. `Wave` runs beside this on its own timer and moves the
 * segments, which the phases otherwise only scale.
 */
#include "screens/hud/time_show_control.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/commondata.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"

namespace orbly {
namespace {

constexpr float kCountUpStep = 0.03f;
constexpr float kSegmentSeconds = 0.4f;
constexpr float kWavePeriod = 6;
constexpr float kWaveStagger = 0.2f;
constexpr float kWaveReturnDelay = 0.42f;
/// A hundredth of the way from the middle of the screen to its top.
constexpr float kWaveReach = 0.01f * kDesignHeight / 2;
const std::array<Vec2, TimeShowControl::kSegments> kWaveDirections{
    {{-1, 1}, {-1, 0}, {-1, 0}, {-1, -1}, {1, -1}, {1, 0}, {1, 0}, {1, 1}}};

}  // namespace

int TimeShowControl::SegmentsFor(int seconds_left, int seconds_in_all) {
  if (seconds_left <= 0) return 0;
  // Rounds up, so a segment stays until its last second is over. Of 60 seconds each segment stands
  // for 7: with 8 left two show, with 7 left one, and the 9 that 60 would give are capped at 8.
  // Below 8 seconds in all the share is 0, and the ring stays full until the end.
  const int per_segment = seconds_in_all / kSegments;
  return per_segment > 0 ? std::min(kSegments, (seconds_left + per_segment - 1) / per_segment) : kSegments;
}

void TimeShowControl::OnStart() {
  Every(kWavePeriod, kWavePeriod, [this] { Wave(); });
}

void TimeShowControl::OnUpdate() {
  if (std::exchange(Commondata.time_model_show, false)) StartOver();
  if (time_start) {
    CountUp();
  } else {
    current_num = std::max(0, Commondata.current_target_quliity - Commondata.current_game_time);
  }
  if (current_num != last_num) ShowNumber();
}

void TimeShowControl::StartOver() {
  current_num = 0;
  time_start = true;
  // Killing the tweens may leave a segment half grown, so all are drawn anew.
  last_num = current_ban_num = -1;
  for (std::size_t i = 0; i < image_list.size(); ++i) {
    KillTweens(*image_list[i]);
    // A killed wave may have left the segment away from its place.
    image_list[i]->SetLocalPosition(setImagePosition[i]);
  }
}

void TimeShowControl::CountUp() {
  time += Time::Delta();
  if (time < kCountUpStep) return;
  // At most one step a frame; time beyond the step is dropped.
  time = 0;
  time_start = ++current_num < Commondata.current_target_quliity;
}

void TimeShowControl::ShowNumber() {
  last_num = current_num;
  text_num->text = std::to_string(current_num);
  const int segments = SegmentsFor(current_num, Commondata.current_target_quliity);
  if (std::exchange(current_ban_num, segments) != segments) changeBanVisible();
}

void TimeShowControl::changeBanVisible() {
  for (int i = 0; i < kSegments; ++i) {
    ScaleTo(*image_list[static_cast<std::size_t>(i)], Vec3(i < current_ban_num ? 1 : 0), kSegmentSeconds)
        .SetEase(Ease::kInOutSine);
  }
}

void TimeShowControl::Wave() {
  for (std::size_t i = 0; i < image_list.size(); ++i) {
    const Vec3 rest = setImagePosition[i];
    const float delay = static_cast<float>(i) * kWaveStagger;
    LocalMoveTo(*image_list[i], rest + Vec3(kWaveDirections[i] * kWaveReach, 0), kSegmentSeconds)
        .SetDelay(delay);
    // The way back starts 0.02 seconds after the 0.4 of the way out are over. The last segment is
    // home after 2.22 seconds, well before the next wave.
    LocalMoveTo(*image_list[i], rest, kSegmentSeconds)
        .SetDelay(delay + kWaveReturnDelay)
        .SetEase(Ease::kOutBack);
  }
}

}  // namespace orbly
