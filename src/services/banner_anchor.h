#pragma once

namespace orbly {

/// The edge of the screen that a banner stands on.
enum class BannerAnchor { kUpperCenter, kLowerCenter };

/// Which banner is wanted on screen; the top one when both are.
enum class WantedBanner { kNone = 0, kTop = 1, kBottom = 2 };

}  // namespace orbly
