/*
 * Decodes a whole clip into floats through libsndfile and measures the peak and mean power of
 * samples.
 */
#include "audio/recording.h"

#include <sndfile.h>

#include <cmath>
#include <stdexcept>

namespace orbly {

Recording::Recording(const AudioClip& clip) {
  SF_INFO format{};
  SNDFILE* file = sf_open(clip.path().c_str(), SFM_READ, &format);
  if (!file) throw std::runtime_error("cannot decode " + clip.path());
  channels = format.channels;
  samples.resize(format.frames * channels);
  // The decoder may deliver fewer frames than the header promised, so the buffer is trimmed to
  // what was read.
  samples.resize(sf_readf_float(file, samples.data(), format.frames) * channels);
  sf_close(file);
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Level(std::span<const float> samples) {
  // The tiny start value keeps the logarithm finite for pure silence.
  double energy = 1e-12;
  for (float sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

}  // namespace orbly
