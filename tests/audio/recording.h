#pragma once

#include "platform/audio/audio_clip.h"

#include <span>
#include <vector>

namespace orbly {

inline constexpr int kSampleRate = 44100;
/// -1 dBFS.
inline constexpr float kHighestPeak = 0.891f;

/// A decoded clip; stereo is interleaved.
struct Recording {
  explicit Recording(const AudioClip& clip);

  int channels = 0;
  std::vector<float> samples;
};

float Peak(std::span<const float> samples);
/// The mean power in dBFS.
double Level(std::span<const float> samples);

}  // namespace orbly
