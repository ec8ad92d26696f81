/*
 * Names enum values by using them as indexes, so the arrays must follow the enums' order; a value
 * past the end throws.
 */
#include "platform/ads/video_ad_network.h"

#include <array>

namespace orbly {

const char* ToString(VideoAdError error) {
  constexpr std::array kNames{"no fill", "not loaded", "player error"};
  return kNames.at(static_cast<std::size_t>(error));
}

const char* ToString(VideoCompletion completion) {
  constexpr std::array kNames{"skipped", "completed", "unknown"};
  return kNames.at(static_cast<std::size_t>(completion));
}

}  // namespace orbly
