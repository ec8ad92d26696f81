/*
 * Builds a clip through chained calls, then poses objects and raises events for times the caller
 * passes in. The typed track methods wrap their curve in a function and hand it to Track, so
 * Sample treats them all alike. The clip keeps no playing position of its own.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace orbly {

AnimationClip& AnimationClip::Looping() {
  looping_ = true;
  return *this;
}

AnimationClip& AnimationClip::Move(SceneObject& object, Curve<Vec2> position) {
  return Track(object, [curve = std::move(position)](SceneObject& posed, float time) {
    // The curve gives only x and y, so the object's present z is kept.
    posed.SetLocalPosition({curve.At(time), posed.LocalPosition().z});
  });
}

AnimationClip& AnimationClip::Turn(SceneObject& object, Curve<float> degrees_about_z) {
  return Track(object, [curve = std::move(degrees_about_z)](SceneObject& posed, float time) {
    posed.SetLocalRotation(AboutZ(curve.At(time)));
  });
}

AnimationClip& AnimationClip::Scale(SceneObject& object, Curve<float> scale) {
  return Track(object, [curve = std::move(scale)](SceneObject& posed, float time) {
    posed.SetLocalScale(curve.At(time));
  });
}

AnimationClip& AnimationClip::Stretch(SceneObject& object, Curve<Vec2> scale) {
  return Track(object, [curve = std::move(scale)](SceneObject& posed, float time) {
    posed.SetLocalScale({curve.At(time), posed.LocalScale().z});
  });
}

AnimationClip& AnimationClip::Fade(SceneObject& object, Curve<float> opacity) {
  return Track(object, [curve = std::move(opacity)](SceneObject& posed, float time) {
    posed.opacity = curve.At(time);
  });
}

AnimationClip& AnimationClip::Track(SceneObject& object, std::function<void(SceneObject&, float)> pose) {
  tracks_.push_back({object, std::move(pose)});
  return *this;
}

AnimationClip& AnimationClip::At(float time, std::function<void()> call) {
  events_.push_back({time, std::move(call)});
  return *this;
}

void AnimationClip::Sample(float time) const {
  // With a length of 2, time 5 poses a looping clip at 1 and any other at its last moment, 2.
  const float within = looping_ ? std::fmod(time, length_) : std::clamp(time, 0.f, length_);
  for (const PoseTrack& track : tracks_) {
    if (track.object) track.pose(*track.object, within);
  }
}

void AnimationClip::RaiseEvents(float from, float to) const {
  for (const TimedCall& event : events_) {
    // Finds the event's last round that is not after `to`. With length 2, an event at 0.5 and a
    // step from 4.4 to 4.6, that is 2 rounds, so 4.5, and the call is made.
    const float rounds = looping_ ? std::max(0.f, std::floor((to - event.time) / length_)) : 0;
    const float latest = event.time + rounds * length_;
    // Open at `from` and closed at `to`, so an event right on the border of two steps is called
    // once.
    if (latest > from && latest <= to) event.call();
  }
}

}  // namespace orbly
