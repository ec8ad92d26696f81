#pragma once

#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"

namespace orbly {

/// Plays one clip. It falls silent when it ceases to run, and waits while the application is in the
/// background.
class AudioSource final : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool play_on_enable = false;

  /// Resumes after Pause; otherwise starts from the beginning.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;

  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

 private:
  enum class State { kStopped, kPlaying, kPaused };

  State state_ = State::kStopped;
  AudioDevice::Voice voice_ = 0;
  double resumed_at_ = 0;
  double seconds_left_ = 0;
  bool muted_ = false;
};

}  // namespace orbly
