/*
 * Runs two advertising networks behind one object: Google's banners, interstitials and rewarded
 * ads, and a second network's videos. SetUp starts both, and their completion callbacks issue the
 * first loads. From then on the full-screen ads keep themselves supplied, since the end of a show,
 * or a failure to show, asks for the next ad. Network callbacks only record their outcome in flags
 * and views, and the per-frame step turns a recorded Google close into an event. Requests to
 * either network pass the date gate, and Google's also wait for AdsInitComplete.
 */
#include "services/mobile_ads_manager.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/os/os.h"
#include "platform/scene/time.h"
#include "services/house_ads/wexo_ad_ui_manager.h"
#include "services/service_settings.h"

namespace orbly {
namespace {

constexpr double kStaleLoadSeconds = 600;

// Does nothing when no house ad manager exists, so callers need no check of their own.
void HideHouseBanner() {
  if (WEXOAdUIManager* house_ads = WEXOAdUIManager::Instance()) house_ads->HideBannerAd();
}

}  // namespace

// Closed on 9 and 10 August 2019 and open on every other date, 8 and 11 August included. The date
// is the device's local one and is read afresh on each call, so the answer can change at midnight
// while the game runs.
bool MobileAdsManager::IsCanRequestAds() {
  const DateTime today = Os::Get().LocalTime();
  return !(today.year == 2019 && today.month == 8 && (today.day == 9 || today.day == 10));
}

void MobileAdsManager::SetUp() {
  // The ad callbacks below write plain members without a lock, so they rely on being delivered on
  // the main thread. This and the request configuration come before Initialize, whose callback
  // already starts requesting ads.
  google_.RaiseAdEventsOnMainThread();
  google_.SetRequestConfiguration(
      {.test_device_ids = {"SIMULATOR", ServiceSettings().test_device_id}, .child_directed = true});
  Log::Debug("Google Mobile Ads Initializing.");
  // The callback may arrive after the manager is gone, so it holds a Ref and tests it before use.
  google_.Initialize([self = Ref<MobileAdsManager>(this)](bool has_status) {
    if (self) self->OnGoogleInitialized(has_status);
  });
  InitVideoAds();
}

void MobileAdsManager::OnGoogleInitialized(bool has_status) {
  if (!has_status) return Log::Error("Google Mobile Ads initialization failed.");
  Log::Debug("Google Mobile Ads initialization complete.");
  // Set before the three requests, because each of them returns at once while it is false.
  AdsInitComplete = true;
  // The bottom banner is fetched ahead of need and is hidden on arrival unless someone wants it by
  // then. The top one is first requested by ShowBannerAds.
  RequestBanner(bannerViewDown);
  RequestInterstitial();
  RequestRewardedAd();
}

void MobileAdsManager::OnUpdate() {
  // The exchange clears the flag before the event is raised, so one close gives one event, and a
  // close recorded while handlers run is kept for the next frame.
  if (std::exchange(interstitial.closed, false)) InterstitialClosed.Raise();
  if (std::exchange(rewardedAd.closed, false)) RewardAdClosed.Raise();
}

RewardNetwork MobileAdsManager::ChooseRewardNetwork() const {
  const bool prefer_video = Random::Get().Below(2) == 0;
  // The coin matters only when both networks are ready. With just the video ready, the second half
  // of the test picks it whatever the toss; with just Google's ad ready, the test fails and the
  // next line picks Google.
  if (IsRewardedVideoReady() && (prefer_video || !IsRewardedAdReady())) return RewardNetwork::kVideo;
  return IsRewardedAdReady() ? RewardNetwork::kGoogle : RewardNetwork::kNone;
}

// --- Banners

void MobileAdsManager::ShowBannerAds(BannerAnchor anchor) {
  if (!IsCanRequestAds()) return;
  Banner& banner = anchor == BannerAnchor::kUpperCenter ? bannerViewTop : bannerViewDown;
  // Recorded before the view is looked at, because a banner that finishes loading later reads this
  // flag to decide whether to appear.
  banner.wanted = true;
  if (banner.view && banner.loaded) return banner.view->Show();
  if (WEXOAdUIManager* house_ads = WEXOAdUIManager::Instance()) house_ads->ShowBannerAd(anchor);
  RequestBanner(banner);
}

void MobileAdsManager::HideBannerAds() {
  for (Banner* banner : {&bannerViewTop, &bannerViewDown}) {
    // A banner nobody wanted is skipped, so a repeated hide touches neither the network's view nor
    // the house banner.
    if (!std::exchange(banner->wanted, false)) continue;
    if (banner->view) banner->view->Hide();
    HideHouseBanner();
  }
}

// Both banners can be wanted at once, for instance after showing the upper and then the lower one;
// the top is reported then.
WantedBanner MobileAdsManager::BannerState() const {
  if (bannerViewTop.wanted) return WantedBanner::kTop;
  return bannerViewDown.wanted ? WantedBanner::kBottom : WantedBanner::kNone;
}

void MobileAdsManager::RequestBanner(Banner& banner) {
  if (!IsCanRequestAds() || !AdsInitComplete) return;
  const bool bottom = banner.position == AdPosition::kBottom;
  if (bottom) Log::Debug("RequestBannerDown");
  // The old view is released before its successor is created, so asking again during a load drops
  // that load and starts over.
  banner.view.reset();
  banner.view = google_.CreateBanner(BannerId, bottom ? AdSize::kAdaptiveFullWidth : AdSize::kStandardBanner,
                                     banner.position);
  // The callbacks refer to the Banner that owns the view. It is a member of the manager and has to
  // stay at its address while the view lives.
  banner.view->on_loaded = [&banner] { OnBannerLoaded(banner); };
  banner.view->on_load_failed = [&banner](const std::string& message) {
    Log::Debug("Banner ad failed to load with error: {}", message);
    banner.loaded = false;
  };
  banner.view->Load();
}

void MobileAdsManager::OnBannerLoaded(Banner& banner) {
  // The player may have left the banner's screen while it loaded, so the present wish decides, not
  // the one at the time of the request.
  banner.wanted ? banner.view->Show() : banner.view->Hide();
  banner.loaded = true;
  HideHouseBanner();
  Log::Debug("HandleAdLoaded {} event received", banner.position == AdPosition::kBottom ? "Down" : "Top");
}

// --- Interstitials and rewarded ads

void MobileAdsManager::RequestInterstitial() {
  if (!BeginLoad(interstitial)) return;
  interstitial.ad.reset();
  google_.LoadInterstitial(InterstitalId, [self = Ref<MobileAdsManager>(this)](auto ad, auto error) {
    // A failed interstitial load frees the slot at once, so the next ShowInterstitial can request
    // again without waiting for the load to go stale.
    if (self &&
        !self->TakeAd(self->interstitial, std::move(ad), error, &MobileAdsManager::RequestInterstitial)) {
      self->interstitial.loading = false;
    }
  });
}

void MobileAdsManager::RequestRewardedAd() {
  if (!BeginLoad(rewardedAd)) return;
  // A failed load stays marked as loading, which holds the next request back until it is stale.
  google_.LoadRewarded(RewardAdId, [self = Ref<MobileAdsManager>(this)](auto ad, auto error) {
    if (self) self->TakeAd(self->rewardedAd, std::move(ad), error, &MobileAdsManager::RequestRewardedAd);
  });
}

bool MobileAdsManager::BeginLoad(AdSlot& slot) const {
  if (!IsCanRequestAds() || !AdsInitComplete) return false;
  // The age test keeps a slot from being blocked for good when a load brings no ad. With
  // load_began at 100, a request at 699 is refused, while one at 700 passes and restarts the
  // clock.
  if (slot.loading && Time::Now() - slot.load_began < kStaleLoadSeconds) {
    Log::Debug("{} Is Loading", slot.request_name);
    return false;
  }
  Log::Debug("Request{}", slot.request_name);
  slot.loading = true;
  slot.load_began = Time::Now();
  return true;
}

bool MobileAdsManager::TakeAd(AdSlot& slot, std::unique_ptr<FullScreenAd> ad,
                              const std::optional<std::string>& error,
                              void (MobileAdsManager::*request_next)()) {
  const char* name = slot.ad_name;
  // A missing ad counts as a failure even when no error came with it.
  if (error || !ad) {
    Log::Debug("{} failed to load{}", name, error ? " with error: " + *error : ".");
    return false;
  }
  Log::Debug("{} loaded.", name);
  // Closing and failing to show share this ending, so whoever waits for the close event is
  // released in both cases.
  const auto finish = [this, &slot, request_next] {
    // Cleared before the next request, since BeginLoad would otherwise refuse a slot that was
    // marked less than 600 seconds ago.
    slot.loading = false;
    (this->*request_next)();
    slot.closed = true;
  };
  ad->notifications = {.on_opened = [name] { Log::Debug("{} opening.", name); },
                       .on_closed =
                           [name, finish] {
                             Log::Debug("{} closed.", name);
                             finish();
                           },
                       .on_impression = [name] { Log::Debug("{} recorded an impression.", name); },
                       .on_click = [name] { Log::Debug("{} recorded a click.", name); },
                       .on_show_failed =
                           [name, finish](const std::string& message) {
                             Log::Debug("{} failed to show with error: {}", name, message);
                             finish();
                           },
                       .on_paid =
                           [name](const std::string& currency, std::int64_t value) {
                             Log::Debug("{} received a paid event. (currency: {}, value: {}", name, currency,
                                        value);
                           }};
  // Stored only after the notifications are attached, so an ad that can be shown already has its
  // handlers.
  slot.ad = std::move(ad);
  return true;
}

bool MobileAdsManager::IsInterstitialReady() const {
  return interstitial.CanShow();
}

void MobileAdsManager::ShowInterstitial() {
  IsInterstitialReady() ? interstitial.ad->Show() : RequestInterstitial();
}

bool MobileAdsManager::IsRewardedAdReady() const {
  return rewardedAd.CanShow();
}

void MobileAdsManager::ShowRewardedAd() {
  if (!IsRewardedAdReady()) return Log::Debug("Rewarded ad is not ready yet");
  // Reset before the show, so that a reward from an earlier ad is not taken for this one's.
  IsRewardFinished = false;
  rewardedAd.ad->Show([this](int amount) {
    Log::Debug("Rewarded ad granted a reward: {}", amount);
    IsRewardFinished = true;
  });
}

// --- The second network

void MobileAdsManager::InitVideoAds() {
  if (!IsCanRequestAds()) return;
  videos_.SetMetaData("privacy", "mode", "app");
  if (!videos_.IsInitialized())
    videos_.Initialize(ServiceSettings().video_game_id, /*test_mode=*/false, this);
}

void MobileAdsManager::OnInitializationComplete() {
  Log::Debug("Init Success");
  // Loads wait for this callback; InitVideoAds itself requests no placement.
  LoadVideoRewardedAd();
  LoadVideoNonRewardedAd();
}

void MobileAdsManager::OnInitializationFailed(VideoAdError error, const std::string& message) {
  Log::Debug("Init Failed: [{}]: {}", ToString(error), message);
}

void MobileAdsManager::LoadVideoRewardedAd() {
  // Lowered ahead of the gate check, so the placement is not reported ready while its replacement
  // loads, nor after a refused reload. Only OnVideoAdLoaded raises it again.
  IsVideoRewardAdsReady = false;
  if (!IsCanRequestAds()) return;
  Log::Debug("LoadRewardedAd");
  videos_.Load(RewardedVideoPlacement, this);
}

void MobileAdsManager::LoadVideoNonRewardedAd() {
  IsVideoAdsReady = false;
  if (!IsCanRequestAds()) return;
  Log::Debug("LoadNonRewardedAd");
  videos_.Load(VideoPlacement, this);
}

// An id that matches neither placement is ignored.
void MobileAdsManager::ReloadVideoAds(const std::string& placementId) {
  if (placementId == VideoPlacement) LoadVideoNonRewardedAd();
  if (placementId == RewardedVideoPlacement) LoadVideoRewardedAd();
}

void MobileAdsManager::OnVideoAdLoaded(const std::string& placementId) {
  Log::Debug("Load Success: {}", placementId);
  if (placementId == VideoPlacement) IsVideoAdsReady = true;
  if (placementId == RewardedVideoPlacement) IsVideoRewardAdsReady = true;
}

void MobileAdsManager::OnVideoAdFailedToLoad(const std::string& placementId, VideoAdError error,
                                             const std::string& message) {
  // The ready flag was already lowered when the load began, so a failure needs only the log line.
  // No new load is started here.
  Log::Debug("Load Failed: [{}:{}] {}", ToString(error), placementId, message);
}

void MobileAdsManager::ShowVideo(const std::string& placementId, Ref<VideoAdShowListener> listener) {
  if (!IsCanRequestAds()) return;
  // There is one listener for both placements, and a later ShowVideo replaces it. When the gate is
  // closed the method has returned before this, so the new listener hears nothing.
  video_listener_ = listener;
  videos_.Show(placementId, this);
}

void MobileAdsManager::OnVideoAdShowFailure(const std::string& placementId, VideoAdError error,
                                            const std::string& message) {
  Log::Debug("Show Failed: [{}:{}] {}", ToString(error), placementId, message);
  ReloadVideoAds(placementId);
  if (video_listener_) video_listener_->OnVideoAdShowFailure(placementId, error, message);
}

void MobileAdsManager::OnVideoAdShowStart(const std::string& placementId) {
  Log::Debug("Show Start: {}", placementId);
  if (video_listener_) video_listener_->OnVideoAdShowStart(placementId);
}

void MobileAdsManager::OnVideoAdShowClick(const std::string& placementId) {
  Log::Debug("Show Click: {}", placementId);
  if (video_listener_) video_listener_->OnVideoAdShowClick(placementId);
}

void MobileAdsManager::OnVideoAdShowComplete(const std::string& placementId,
                                             VideoCompletion completionState) {
  Log::Debug("Show Complete: [{}] {}", ToString(completionState), placementId);
  // Reloading first lowers the ready flag, so a listener that asks about readiness learns of the
  // new load, not of the video just watched.
  ReloadVideoAds(placementId);
  if (video_listener_) video_listener_->OnVideoAdShowComplete(placementId, completionState);
}

}  // namespace orbly
