#pragma once

#include "driver/game_driver.h"

// For tests that play with the stand-ins of the advertising networks and of the games service.

namespace orbly {

/// Provides the stand-ins, adds the managers as the boot scene does, and waits until the first ads have
/// loaded. The settings "ads.google_mode" and "ads.video_mode" can leave an offer with just one of the
/// networks.
void StartAds(GameDriver& game);

/// A test ad covers the game.
bool IsTestAdUp();
/// Watches the test ad to its end and taps it away; false when there is none.
[[nodiscard]] bool WatchTestAd(GameDriver& game);
/// Taps "Skip" on a test video; false when none is playing.
[[nodiscard]] bool SkipTestAd(GameDriver& game);

}  // namespace orbly
