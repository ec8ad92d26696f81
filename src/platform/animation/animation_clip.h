#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/curve.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orbly {

/// Curves that pose some objects, and calls made on the way. Times are in seconds. A track whose object is
/// gone is passed over.
///
///     AnimationClip("PopIn", 0.4f).Scale(panel, {{0, 0.5f}, {0.4f, 1, Ease::kOutBack}}).At(0.4f, on_shown)
class AnimationClip {
 public:
  AnimationClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

  AnimationClip& Looping();

  // Local transform and opacity.
  AnimationClip& Move(SceneObject& object, Curve<Vec2> position);
  AnimationClip& Turn(SceneObject& object, Curve<float> degrees_about_z);
  AnimationClip& Scale(SceneObject& object, Curve<float> scale);
  AnimationClip& Stretch(SceneObject& object, Curve<Vec2> scale);
  AnimationClip& Fade(SceneObject& object, Curve<float> opacity);
  /// Any other track: `pose` is given the object and the time.
  AnimationClip& Track(SceneObject& object, std::function<void(SceneObject&, float)> pose);

  /// An event: `call` is made each time the clip plays forwards past `time`.
  AnimationClip& At(float time, std::function<void()> call);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool looping() const { return looping_; }

  /// Poses the objects as they are `time` after the clip began.
  void Sample(float time) const;
  /// Makes the calls that lie after `from` and up to `to`, counted from when the clip began; with `from`
  /// below 0 that includes those at the very start.
  void RaiseEvents(float from, float to) const;

 private:
  struct PoseTrack {
    Ref<SceneObject> object;
    std::function<void(SceneObject&, float)> pose;
  };
  struct TimedCall {
    float time;
    std::function<void()> call;
  };

  std::string name_;
  float length_;
  bool looping_ = false;
  std::vector<PoseTrack> tracks_;
  std::vector<TimedCall> events_;
};

}  // namespace orbly
