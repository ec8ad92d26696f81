#pragma once

#include <functional>

#include "services/banner_anchor.h"
#include "services/first_instance.h"

namespace orbly {

/// Shows the house ads. Each ad that the client publishes gets a fresh, hidden view; a view that is on screen
/// at that moment stays until the next hide.
class WEXOAdUIManager final : public FirstInstance<WEXOAdUIManager> {
 public:
  void ShowBannerAd(BannerAnchor anchor);
  void ShowUpperBanner() { ShowBannerAd(BannerAnchor::kUpperCenter); }
  void ShowLowerBanner() { ShowBannerAd(BannerAnchor::kLowerCenter); }
  void HideBannerAd();

  bool IsFullscreenAdReady() const { return currentFullscreenAd != nullptr; }
  /// Takes the banners down for as long as the ad is up.
  void ShowFullscreenAd();
  void HideFullscreenAd();

  /// Where the views are made. It must outlive scenes as this manager does.
  Ref<SceneObject> parentCanvas;
  std::function<void()> FullscreenAdClosed;

  void OnStart() override;

 private:
  void OnBannerInit();
  void OnFullScreenInit();

  Ref<SceneObject> PreviousFullscreenAd;
  Ref<SceneObject> PreviousBannerAd;
  Ref<SceneObject> currentFullscreenAd;
  Ref<SceneObject> currentBannerAdPrefab;
  WantedBanner beforeBannerState = WantedBanner::kNone;
};

}  // namespace orbly
