#pragma once

#include <cstdint>

namespace orbly {

/// The game's clock, in seconds. Only the engine moves it.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame slows the game down instead of skipping ahead.
  static constexpr float kLongestFrame = 0.1f;

  /// The length of this frame, or kFixedStep inside a fixed step.
  static float Delta() { return state_.delta; }
  /// Game time since the engine started.
  static double Now() { return state_.now; }
  /// Time since the engine started, counting long frames in full.
  static double Real() { return state_.real; }
  static std::uint64_t FrameNumber() { return state_.frame; }

 private:
  friend class Engine;
  struct State {
    float delta;
    double now;
    double real;
    std::uint64_t frame;
  };
  static inline State state_{};
};

}  // namespace orbly
