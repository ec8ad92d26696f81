#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/google_mobile_ads.h"
#include "platform/ads/video_ad_network.h"
#include "platform/base/event.h"
#include "services/banner_anchor.h"
#include "services/first_instance.h"

namespace orbly {

/// Who is to show the ad of a rewarded offer.
enum class RewardNetwork {
  kNone,    ///< Neither has one ready.
  kGoogle,  ///< Add a handler to `RewardAdClosed`, then `ShowRewardedAd`.
  kVideo,   ///< `ShowVideo(RewardedVideoPlacement, listener)`.
};

/// The one front to both advertising networks. No failure reaches the player: an ad that did not load is not
/// ready, and one that fails to show ends like one that was closed without its reward.
class MobileAdsManager final : public FirstInstance<MobileAdsManager>,
                               public VideoAdInitializationListener,
                               public VideoAdLoadListener,
                               public VideoAdShowListener {
 public:
  static constexpr const char* VideoPlacement = VideoAdNetwork::kVideoPlacement;
  static constexpr const char* RewardedVideoPlacement = VideoAdNetwork::kRewardedVideoPlacement;

  MobileAdsManager(GoogleMobileAds& google, VideoAdNetwork& videos) : google_(google), videos_(videos) {}

  /// The date gate: while it is closed nothing is requested, shown or ready.
  static bool IsCanRequestAds();

  /// Shows the network's banner, or the house banner until that has loaded.
  void ShowBannerAds(BannerAnchor anchor);
  void HideBannerAds();
  WantedBanner BannerState() const;

  /// Refused while a load is running or its ad is waiting, unless that load began 600 s ago or more.
  void RequestInterstitial();
  bool IsInterstitialReady() const;
  /// Starts a load instead when none is ready.
  void ShowInterstitial();

  bool IsRewardedAdReady() const;
  void ShowRewardedAd();

  bool IsVideoReady() const { return IsCanRequestAds() && IsVideoAdsReady; }
  bool IsRewardedVideoReady() const { return IsCanRequestAds() && IsVideoRewardAdsReady; }
  /// Has the second network show a placement. Each notification is logged, and the placement reloaded when
  /// the show ends, before `listener` hears of it; one that is gone by then is passed over.
  void ShowVideo(const std::string& placementId, Ref<VideoAdShowListener> listener);
  void ReloadVideoAds(const std::string& placementId);

  /// Tosses a coin between the networks that have a rewarded ad ready.
  RewardNetwork ChooseRewardNetwork() const;

  // The ad unit ids ("Interstital" is the interstitial's).
  std::string BannerId;
  std::string InterstitalId;
  std::string RewardAdId;

  // Each is raised once for a close, from the per-frame step.
  Event<> InterstitialClosed;
  Event<> RewardAdClosed;
  /// The rewarded ad that was shown last granted its reward.
  bool IsRewardFinished = false;

  void OnUpdate() override;

  void OnInitializationComplete() override;
  void OnInitializationFailed(VideoAdError error, const std::string& message) override;
  void OnVideoAdLoaded(const std::string& placementId) override;
  void OnVideoAdFailedToLoad(const std::string& placementId, VideoAdError error,
                             const std::string& message) override;
  void OnVideoAdShowFailure(const std::string& placementId, VideoAdError error,
                            const std::string& message) override;
  void OnVideoAdShowStart(const std::string& placementId) override;
  void OnVideoAdShowClick(const std::string& placementId) override;
  void OnVideoAdShowComplete(const std::string& placementId, VideoCompletion completionState) override;

 private:
  struct Banner {
    AdPosition position;
    std::unique_ptr<BannerView> view;
    bool wanted = false;
    bool loaded = false;
  };

  /// The interstitial or the rewarded ad, from its request to its close.
  struct AdSlot {
    const char* request_name;  ///< How the log speaks of the request,
    const char* ad_name;       ///< and of the ad.
    std::unique_ptr<FullScreenAd> ad;
    bool loading = false;  ///< A load is running, or its ad is waiting to be shown.
    double load_began = 0;
    bool closed = false;  ///< A close is waiting for the per-frame step.

    bool CanShow() const { return IsCanRequestAds() && ad && ad->CanShow(); }
  };

  void SetUp() override;
  void OnGoogleInitialized(bool has_status);
  void InitVideoAds();

  void RequestBanner(Banner& banner);
  static void OnBannerLoaded(Banner& banner);

  void RequestRewardedAd();
  /// Marks the slot as loading, unless it may not load now.
  bool BeginLoad(AdSlot& slot) const;
  /// Stores the result of a load and listens to the ad; false when the load failed.
  bool TakeAd(AdSlot& slot, std::unique_ptr<FullScreenAd> ad, const std::optional<std::string>& error,
              void (MobileAdsManager::*request_next)());

  void LoadVideoRewardedAd();
  void LoadVideoNonRewardedAd();

  GoogleMobileAds& google_;
  VideoAdNetwork& videos_;
  bool AdsInitComplete = false;
  Banner bannerViewTop{AdPosition::kTop};
  Banner bannerViewDown{AdPosition::kBottom};
  AdSlot interstitial{"Interstitial", "Interstitial ad"};
  AdSlot rewardedAd{"RewardedAd", "Rewarded ad"};
  bool IsVideoAdsReady = false;
  bool IsVideoRewardAdsReady = false;
  Ref<VideoAdShowListener> video_listener_;
};

}  // namespace orbly
