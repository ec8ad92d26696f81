#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orbly {

enum class AdPosition { kTop, kBottom };

enum class AdSize {
  kStandardBanner,
  kAdaptiveFullWidth,  ///< Anchored, as wide as the screen in its current orientation.
};

struct AdRequestConfiguration {
  std::vector<std::string> test_device_ids;
  bool child_directed = false;
};

/// A banner at one edge of the screen. It appears when it has loaded, unless it was hidden. Destroying the
/// object removes the banner and ends its notifications.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  std::function<void()> on_loaded;
  std::function<void(const std::string& message)> on_load_failed;
};

/// A loaded interstitial or rewarded ad, good for one showing. A showing ends with either `on_closed` or
/// `on_show_failed`, and the ad may be destroyed from inside those two.
class FullScreenAd {
 public:
  struct Notifications {
    std::function<void()> on_opened;
    std::function<void()> on_closed;
    std::function<void()> on_impression;
    std::function<void()> on_click;
    std::function<void(const std::string& message)> on_show_failed;
    std::function<void(const std::string& currency, std::int64_t value)> on_paid;
  };

  virtual ~FullScreenAd() = default;
  virtual bool CanShow() const = 0;
  /// A rewarded ad calls `on_reward` before it closes if the player has earned the reward.
  virtual void Show(std::function<void(int amount)> on_reward = {}) = 0;

  Notifications notifications;
};

/// What the game uses of Google Mobile Ads, provided to the engine as a service. Callbacks never run inside
/// the call that asked for them.
class GoogleMobileAds {
 public:
  /// Gets the ad, or an error, or (rarely) neither.
  using LoadCallback =
      std::function<void(std::unique_ptr<FullScreenAd> ad, std::optional<std::string> error)>;

  virtual ~GoogleMobileAds() = default;
  virtual void RaiseAdEventsOnMainThread() = 0;
  virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
  virtual void Initialize(std::function<void(bool has_status)> on_done) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit_id, AdSize size,
                                                   AdPosition position) = 0;
  virtual void LoadInterstitial(const std::string& unit_id, LoadCallback on_result) = 0;
  virtual void LoadRewarded(const std::string& unit_id, LoadCallback on_result) = 0;
};

}  // namespace orbly
