/*
 * Maps progress to eased progress by picking a curve of the tweeny library for the enum value; the
 * linear case returns t itself.
 */
#include "platform/tween/ease.h"

#include <cstdint>
// After <cstdint>, which it needs and does not include.
#include <tweeny/easing.h>

namespace orbly {

float Eased(Ease ease, float t) {
  // The ends skip the curves, so rounding in a formula cannot leave a tween short of its target.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using Curves = tweeny::easing;
  // The argument only selects the type whose static run is called.
  const auto run = [t](auto curve) { return decltype(curve)::run(t, 0.f, 1.f); };
  // clang-format off
  switch (ease) {
    case Ease::kLinear:     return t;
    case Ease::kInSine:     return run(Curves::sinusoidalIn);
    case Ease::kOutSine:    return run(Curves::sinusoidalOut);
    case Ease::kInOutSine:  return run(Curves::sinusoidalInOut);
    case Ease::kInQuad:     return run(Curves::quadraticIn);
    case Ease::kOutQuad:    return run(Curves::quadraticOut);
    case Ease::kInOutQuad:  return run(Curves::quadraticInOut);
    case Ease::kInCubic:    return run(Curves::cubicIn);
    case Ease::kOutCubic:   return run(Curves::cubicOut);
    case Ease::kInOutCubic: return run(Curves::cubicInOut);
    // The back and elastic curves leave the range 0 to 1 on the way, so callers must cope with
    // overshoot.
    case Ease::kInBack:     return run(Curves::backIn);
    case Ease::kOutBack:    return run(Curves::backOut);
    case Ease::kOutElastic: return run(Curves::elasticOut);
    case Ease::kOutBounce:  return run(Curves::bounceOut);
  }
  // clang-format on
  return t;
}

}  // namespace orbly
