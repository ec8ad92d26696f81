/*
 * Holds the arithmetic on sample buffers that the renderers share: levels, mixing, loudness,
 * reverb, trimming and writing files. Channels are interleaved, so a buffer's size is its frames
 * times its channels, and functions without a channel count treat it as a plain row of samples.
 * The filter at the end keeps state between steps, so each signal needs one of its own.
 */
#include "samples.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace orbly {
namespace {

/// The power of each frame after the ear's weighting of ITU-R BS.1770: less bass, 4 dB more treble.
std::vector<double> WeightedPower(const Samples& samples, int channels) {
  std::vector<double> power(samples.size() / channels);
  const double treble_gain = GainOfDecibels(4);
  for (int channel = 0; channel < channels; ++channel) {
    Filter shelf, rumble;
    for (size_t frame = 0; frame < power.size(); ++frame) {
      const auto bands = shelf.Step(samples[frame * channels + channel], 1682, 0.707);
      // The three bands add up to a shelf: a gain of 1 in the bass, the full 4 dB in the treble,
      // and the root of that gain in the band for a smooth passage between them.
      const double shelved = bands.low + std::sqrt(treble_gain) * bands.band + treble_gain * bands.high;
      const double weighted = rumble.Step(shelved, 38, 0.5).high;
      // A mono clip counts as if it played on two speakers, so its power is doubled, while the two
      // channels of a stereo clip are simply added.
      power[frame] += weighted * weighted * 2 / channels;
    }
  }
  return power;
}

Samples Echoes(const Samples& input, size_t delay, float feedback) {
  Samples output(input.size());
  float damped = 0;
  for (size_t i = delay; i < input.size(); ++i) {
    // A running average in the feedback path dulls each further echo, as the walls of a room do.
    // Input no longer than the delay gives silence.
    damped += 0.6f * (output[i - delay] - damped);
    output[i] = input[i - delay] + feedback * damped;
  }
  return output;
}

void Diffuse(Samples& samples, size_t delay) {
  const Samples input = samples;
  for (size_t i = 0; i < samples.size(); ++i) {
    // An all-pass: it smears the echoes in time without favouring any frequency. It needs the
    // untouched input as well as its own earlier output, hence the copy.
    samples[i] = -0.5f * input[i] + (i < delay ? 0 : input[i - delay] + 0.5f * samples[i - delay]);
  }
}

}  // namespace

size_t FrameCount(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

float GainOfDecibels(double decibels) {
  return static_cast<float>(std::pow(10, decibels / 20));
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& target, const Samples& source, size_t start, float gain) {
  // The target only ever grows, and the new part starts as silence.
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

double Loudness(const Samples& samples, int channels, double window_seconds) {
  const std::vector<double> power = WeightedPower(samples, channels);
  const size_t window = FrameCount(window_seconds);
  double sum = 0, greatest = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    sum += power[i] - (i < window ? 0 : power[i - window]);
    greatest = std::max(greatest, sum);
  }
  // The divisor is the full window even for a shorter clip, so a steady sound of 0.1 s measured
  // over 0.2 s comes out 3 dB quieter than a long one.
  return -0.691 + 10 * std::log10(greatest / static_cast<double>(window));
}

void AddRoom(Samples& mono, float amount) {
  // Makes space for the echoes to die away after the last sound.
  mono.resize(mono.size() + FrameCount(0.8));
  Samples room;
  // The delays here and below are primes, so repeats of different echoes seldom coincide and ring
  // as one tone.
  for (size_t delay : {1087, 1283, 1429, 1597, 1777, 1949})
    MixInto(room, Echoes(mono, delay, 0.74f), 0, 0.28f);
  for (size_t delay : {557, 347, 113}) Diffuse(room, delay);
  MixInto(mono, room, 0, amount);
}

void TrimTail(Samples& mono) {
  // About 0.6 % of the peak, so the cut does not depend on the clip's level.
  const float inaudible = Peak(mono) * GainOfDecibels(-44);
  while (!mono.empty() && std::abs(mono.back()) <= inaudible) mono.pop_back();
  // Short clips fade over a fifth of their length, so that the fade does not swallow them.
  const size_t fade = std::min(FrameCount(0.1), mono.size() / 5);
  for (size_t i = 0; i < fade; ++i)
    mono[mono.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void WriteOgg(const std::string& path, const Samples& samples, int channels) {
  SF_INFO format{};
  format.samplerate = kSampleRate;
  format.channels = channels;
  format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &format),
                                                           sf_close);
  if (!file) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
  double quality = 0.5;
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder keeps a copy of each write on the stack.
  constexpr size_t kBlock = 8192;
  // Counts samples, not frames. The block is an even number, so it never splits a stereo frame,
  // which libsndfile would refuse.
  for (size_t start = 0; start < samples.size(); start += kBlock) {
    const auto count = static_cast<sf_count_t>(std::min(kBlock, samples.size() - start));
    if (sf_write_float(file.get(), &samples[start], count) != count) {
      throw std::runtime_error(path + ": " + sf_strerror(file.get()));
    }
  }
}

Filter::Output Filter::Step(double input, double hertz, double q) {
  // The tangent is costly, so it is worked out again only when the frequency changes.
  if (hertz != hertz_) {
    hertz_ = hertz;
    // The cap stays below half the sample rate, where the tangent would run to infinity.
    warped_ = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
  }
  const double high =
      (input - (1 / q + warped_) * band_state_ - low_state_) / (1 + warped_ * (1 / q + warped_));
  const double band = warped_ * high + band_state_;
  const double low = warped_ * band + low_state_;
  band_state_ = band + warped_ * high;
  low_state_ = low + warped_ * band;
  // Dividing by `q` gives the band a gain of 1 at its centre, however narrow it is.
  return {low, band / q, high};
}

}  // namespace orbly
