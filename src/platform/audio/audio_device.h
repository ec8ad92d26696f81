#pragma once

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orbly {

/// Where sound goes. The game never asks it anything, so it runs the same on every device.
class AudioDevice {
 public:
  /// One playing of a clip. Calls on a voice that has ended do nothing.
  using Voice = std::uint64_t;

  static AudioDevice& Get();
  virtual ~AudioDevice() = default;

  /// A looping voice is music, of which one plays at a time.
  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
};

/// A device that makes no sound.
class SilentAudioDevice : public AudioDevice {
 public:
  Voice Play(const AudioClip&, float, bool) override { return 0; }
  void SetVolume(Voice, float) override {}
  void SetPaused(Voice, bool) override {}
  void Stop(Voice) override {}
};

/// A silent device that notes what it was asked to play.
class RecordingAudioDevice final : public SilentAudioDevice {
 public:
  std::vector<std::string> played;

  Voice Play(const AudioClip& clip, float, bool) override {
    played.emplace_back(clip.name());
    return 0;
  }

  int TimesPlayed(std::string_view name) const {
    int times = 0;
    for (const std::string& clip : played) times += clip == name;
    return times;
  }
};

}  // namespace orbly
