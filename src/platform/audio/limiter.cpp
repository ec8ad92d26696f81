#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

/// Wins back half the volume in about a tenth of a second.
constexpr float kRecoveryPerFrame = 1e-4f;

}  // namespace

void Limiter::Process(std::span<float> samples) {
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    Frame& newest = window_[oldest_];
    oldest_ = (oldest_ + 1) % window_.size();
    const float peak = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
    newest = {samples[i], samples[i + 1], kCeiling / peak, 0};

    held_gain_ += kRecoveryPerFrame;
    float gain_sum = 0;
    for (const Frame& frame : window_) {
      held_gain_ = std::min(held_gain_, frame.greatest_gain);
      gain_sum += frame.held_gain;
    }
    newest.held_gain = held_gain_;

    // Every held gain in the window has seen the oldest frame, so their mean is both smooth and low enough.
    const float gain = (gain_sum + held_gain_) / static_cast<float>(window_.size());
    samples[i] = window_[oldest_].left * gain;
    samples[i + 1] = window_[oldest_].right * gain;
  }
}

}  // namespace orbly
