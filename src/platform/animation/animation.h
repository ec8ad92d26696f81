#pragma once

#include "platform/animation/animation_clip.h"

#include <deque>
#include <string_view>

namespace orbly {

/// Plays one of its clips at a time, by name. It stops when its object is hidden.
class Animation final : public Component {
 public:
  /// The first clip starts each time the object is shown.
  bool play_on_enable = false;

  /// A new clip, to be filled in through the result.
  AnimationClip& AddClip(std::string name, float length) {
    return clips_.emplace_back(std::move(name), length);
  }

  /// Starts a clip over and poses it at once; with a negative speed, from its end.
  void Play(std::string_view name, float speed = 1);
  /// Starts the first clip over.
  void Play() { Play(clips_.front().name()); }
  /// Leaves the pose as it is.
  void Stop() { playing_ = nullptr; }
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && playing_->name() == name; }

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  std::deque<AnimationClip> clips_;
  const AnimationClip* playing_ = nullptr;
  float time_ = 0;
  float raised_up_to_ = 0;
  float speed_ = 1;
};

}  // namespace orbly
