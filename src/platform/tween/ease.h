#pragma once

namespace orbly {

enum class Ease {
  kLinear,
  kInSine,
  kOutSine,
  kInOutSine,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInBack,
  kOutBack,
  kOutElastic,
  kOutBounce,
};

/// The share of the way covered at time `t`: exactly 0 up to t = 0 and exactly 1 from t = 1.
float Eased(Ease ease, float t);

}  // namespace orbly
