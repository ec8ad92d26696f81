/*
 * Fills the service settings from the settings store, giving each entry a fallback so that a
 * missing one still yields a usable value.
 */
#include "services/service_settings.h"

#include <algorithm>

namespace orbly {
namespace {

// Reads the entries named after the server, such as "cloud.host" and "cloud.port". The port is
// clamped while still a double, because converting one outside int's range is undefined: 70000
// becomes 65535 and -1 becomes 0.
ServerAddress ReadAddress(const Settings& settings, const std::string& server, int usual_port) {
  constexpr double kHighestPort = 65535;
  return {settings.Text(server + ".host", ServerAddress::kThisMachine),
          static_cast<int>(std::clamp(settings.Number(server + ".port", usual_port), 0.0, kHighestPort))};
}

}  // namespace

ServiceSettings::ServiceSettings(const Settings& settings)
    : banner_id(settings.Text("ads.banner_id", "test-banner")),
      interstitial_id(settings.Text("ads.interstitial_id", "test-interstitial")),
      rewarded_id(settings.Text("ads.rewarded_id", "test-rewarded")),
      test_device_id(settings.Text("ads.test_device_id", "developer-device")),
      video_game_id(settings.Text("ads.video_game_id", "test-game")),
      house_ads(ReadAddress(settings, "house_ads", 8011)),
      cloud(ReadAddress(settings, "cloud", 5010)),
      access_key(settings.Text("cloud.access_key", "LOCAL001")),
      placeholder_password(settings.Text("cloud.placeholder_password", "unset")),
      placeholder_email(settings.Text("cloud.placeholder_email", "player@games.example")),
      leaderboard_id(settings.Text("games.leaderboard_id", "highest-level")) {}

}  // namespace orbly
