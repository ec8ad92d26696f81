#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace orbly {

/// Keeps a stereo mix under a ceiling by easing it down just ahead of each peak. What stays under the ceiling
/// passes unchanged, about a millisecond late.
class Limiter {
 public:
  static constexpr float kCeiling = 0.85f;

  /// `samples` is interleaved; each call goes on where the last one ended.
  void Process(std::span<float> samples);

 private:
  struct Frame {
    float left = 0;
    float right = 0;
    float greatest_gain = 1;  ///< That keeps this frame under the ceiling.
    float held_gain = 1;      ///< No more than any frame in the window allowed when this one came in.
  };

  std::array<Frame, 48> window_{};
  std::size_t oldest_ = 0;
  float held_gain_ = 1;
};

}  // namespace orbly
