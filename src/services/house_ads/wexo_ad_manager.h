#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/event.h"
#include "services/first_instance.h"
#include "services/house_ads/ad_data.h"

namespace orbly {

struct HttpReply;

/// The client of our own ad server ("WEXO" marks the house ads). A failure leaves the cached or default ad in
/// place, and is not retried in this run.
class WEXOAdManager final : public FirstInstance<WEXOAdManager> {
 public:
  /// Publishes the cached or default ads at once, and asks the server for one new ad of each kind.
  void Initialize();
  /// Reports a click if `adId` is the decimal text of an id above 0.
  void SendAdClick(const std::string& adId);

  bool isChild = false;  ///< Ask for ads that suit children.
  std::optional<AdData> defaultFullscreenAd;
  std::optional<AdData> defaultBannerAd;

  // The current ads, and the events raised each time one is set.
  std::optional<AdData> fullscreenAd;
  std::optional<AdData> bannerAd;
  Event<> OnFullscreenAdInit;
  Event<> OnBannerAdInit;
  /// Raised with the reason when an ad could not be loaded.
  Event<const std::string&> OnAdFailed;

 private:
  void LoadAd(AdType type);
  void OnAdReply(AdType type, const HttpReply& reply);
  void PreloadAndPublish(AdType type, AdData ad);
  /// Gives no sprite and no bytes when `path` is empty or the download fails.
  void DownloadPicture(const std::string& path, const std::function<void(Sprite, std::string png)>& on_done);
  void Publish(AdType type, const AdData& ad);

  // Replies of each kind that parsed in this run.
  int LoadFullscreenNum = 0;
  int LoadBannerNum = 0;
};

}  // namespace orbly
