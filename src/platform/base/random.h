#pragma once

#include <cstdint>

namespace orbly {

/// A small generator that gives the same numbers from the same seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// The game's own source. What is only for the eye keeps a generator of its own instead.
  static Random& Get();

  /// A whole number from `min` to `max`, both included.
  int Between(int min, int max) { return min + Below(max - min + 1); }
  /// A whole number from 0 up to, not including, `count`; 0 when `count` is below 1.
  int Below(int count) {
    return count < 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(count));
  }
  /// A number from `min` up to `max`.
  float Uniform(float min, float max) {
    return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24f;
  }

  /// One element of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list[static_cast<typename List::size_type>(Below(static_cast<int>(list.size())))];
  }

  /// SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

 private:
  std::uint64_t state_;
};

}  // namespace orbly
