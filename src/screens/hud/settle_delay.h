#pragma once

namespace orbly {

/// Seconds from the scene's start until the HUD first reads the level, which has surely loaded by then.
inline constexpr float kHudSettleDelay = 0.3f;

}  // namespace orbly
