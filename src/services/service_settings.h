#pragma once

#include <string>

#include "platform/base/settings.h"

namespace orbly {

/// Where one of our two servers listens.
struct ServerAddress {
  static constexpr const char* kThisMachine = "127.0.0.1";

  bool IsOnThisMachine() const { return host == kThisMachine || host == "localhost"; }
  /// Scheme, host and port, without a trailing slash.
  std::string Base() const { return "http://" + host + ":" + std::to_string(port); }

  std::string host;
  int port;
};

/// The settings of advertising, cloud save and the leaderboard; see docs/settings.md.
struct ServiceSettings {
  explicit ServiceSettings(const Settings& settings = Settings::Get());

  std::string banner_id;
  std::string interstitial_id;
  std::string rewarded_id;
  std::string test_device_id;
  std::string video_game_id;

  ServerAddress house_ads;

  ServerAddress cloud;
  std::string access_key;            ///< Never to be logged.
  std::string placeholder_password;  ///< Never to be logged.
  std::string placeholder_email;

  std::string leaderboard_id;
};

}  // namespace orbly
