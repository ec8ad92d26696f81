/*
 * Advances the playing clip by frame time times speed, poses its objects and raises the events
 * passed since the last update. A negative speed runs down to zero and raises no events.
 */
#include "platform/animation/animation.h"

#include "platform/base/assets.h"
#include "platform/scene/time.h"

#include <algorithm>

namespace orbly {

void Animation::Play(std::string_view name, float speed) {
  const auto clip = std::find_if(clips_.begin(), clips_.end(),
                                 [&](const AnimationClip& each) { return each.name() == name; });
  if (clip == clips_.end()) return ReportMissingAsset("animation", name);
  playing_ = &*clip;
  speed_ = speed;
  time_ = speed < 0 ? clip->length() : 0;
  raised_up_to_ = -1;
  clip->Sample(time_);
}

void Animation::OnEnable() {
  if (play_on_enable && !clips_.empty()) Play();
}

void Animation::OnUpdate() {
  const AnimationClip* clip = playing_;
  if (!clip) return;
  time_ += Time::Delta() * speed_;
  clip->Sample(time_);
  // Before the events, which may start another clip.
  if (speed_ < 0 ? time_ <= 0 : !clip->looping() && time_ >= clip->length()) playing_ = nullptr;
  // The mark moves before any event is called, so a Play made by an event keeps its own reset to
  // -1.
  if (speed_ > 0) clip->RaiseEvents(std::exchange(raised_up_to_, time_), time_);
}

}  // namespace orbly
