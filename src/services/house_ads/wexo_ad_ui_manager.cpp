/*
 * Builds a hidden view for each published ad and shows or hides it on request. Each kind has a
 * current view, the newest, and a previous one, which is an older view still on screen when its
 * successor arrived. Hiding discards the previous view, so the next showing uses the newest ad.
 * The fullscreen ad also puts the banner away and asks for it again on closing.
 */
#include "services/house_ads/wexo_ad_ui_manager.h"

#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "services/house_ads/house_ad_views.h"
#include "services/house_ads/wexo_ad_manager.h"
#include "services/mobile_ads_manager.h"

namespace orbly {
namespace {

Template FullscreenTemplateFor(const AdData& ad) {
  // An ad without any picture path gets no template, and OnFullScreenInit then keeps the view it
  // has.
  if (ad.image_url.empty() && ad.image_half_url.empty()) return {};
  if (!IsPortrait()) return Template("FullscreenAdPrefab-H");
  return Template(ad.image_url.empty() ? "FullhalfscreenAdPrefab" : "FullscreenAdPrefab-V");
}

void Discard(Ref<SceneObject>& view) {
  if (!view) return;
  view->SetActive(false);
  std::exchange(view, nullptr)->Destroy();
}

void Renew(Ref<SceneObject>& current, Ref<SceneObject>& previous, const Template& source,
           SceneObject& canvas) {
  // A view on screen is not replaced under the player's eyes. If A is showing when B arrives, A
  // becomes the previous view and B waits hidden. If C follows, B is hidden and is discarded,
  // while A stays.
  if (current && current->IsActive()) std::swap(current, previous);
  Discard(current);
  current = Instantiate(source, {.parent = &canvas});
  current->SetActive(false);
}

void HideViews(const Ref<SceneObject>& current, Ref<SceneObject>& previous) {
  Discard(previous);
  if (current) current->SetActive(false);
}

}  // namespace

void WEXOAdUIManager::OnStart() {
  WEXOAdManager* client = WEXOAdManager::Instance();
  if (!client) return;
  // Subscribed before Initialize, which raises both events during the call.
  client->OnFullscreenAdInit.Add(*this, [this] { OnFullScreenInit(); });
  client->OnBannerAdInit.Add(*this, [this] { OnBannerInit(); });
  client->Initialize();
}

void WEXOAdUIManager::OnBannerInit() {
  const std::optional<AdData>& ad = WEXOAdManager::Instance()->bannerAd;
  if (!ad) return Log::Error("Banner is null");
  Renew(currentBannerAdPrefab, PreviousBannerAd,
        Template(IsPortrait() ? "BannerAdPrefab-V" : "BannerAdPrefab-H"), *parentCanvas);
  // Both kinds share parentCanvas, so the banner goes behind a fullscreen view.
  currentBannerAdPrefab->MoveToBack();
  currentBannerAdPrefab->Get<WEXOBannerAdsUI>()->InitAd(*ad);
  Log::Debug("Banner Ads Load Success");
}

void WEXOAdUIManager::OnFullScreenInit() {
  const std::optional<AdData>& ad = WEXOAdManager::Instance()->fullscreenAd;
  if (!ad) return;
  const Template source = FullscreenTemplateFor(*ad);
  if (!source) return Log::Warning("No fullscreen ads prefab!");
  Renew(currentFullscreenAd, PreviousFullscreenAd, source, *parentCanvas);
  currentFullscreenAd->Get<WEXOFullscreenAdsUI>()->InitAd(*ad);
  Log::Debug("Fullscreen Ads Load Succcess");
}

void WEXOAdUIManager::ShowBannerAd(BannerAnchor anchor) {
  if (!currentBannerAdPrefab) return Log::Debug("Banner Ads No Load!");
  currentBannerAdPrefab->SetActive(true);
  // Centred, with 1 as the top edge and 0 as the bottom.
  currentBannerAdPrefab->Get<RectTransform>()->PinTo({0.5f, anchor == BannerAnchor::kUpperCenter ? 1 : 0});
}

void WEXOAdUIManager::HideBannerAd() {
  HideViews(currentBannerAdPrefab, PreviousBannerAd);
}

void WEXOAdUIManager::ShowFullscreenAd() {
  if (!currentFullscreenAd) return Log::Debug("Fullscreen Ads No Load!");
  MobileAdsManager* front = MobileAdsManager::Instance();
  // Read before the banner is hidden, so that HideFullscreenAd knows which one to bring back.
  beforeBannerState = front ? front->BannerState() : WantedBanner::kNone;
  if (front) front->HideBannerAds();
  currentFullscreenAd->SetActive(true);
}

void WEXOAdUIManager::HideFullscreenAd() {
  HideViews(currentFullscreenAd, PreviousFullscreenAd);
  // Taking the state also resets it, so hiding a second time does not ask for the banner again.
  const WantedBanner before = std::exchange(beforeBannerState, WantedBanner::kNone);
  if (MobileAdsManager* front = MobileAdsManager::Instance(); front && before != WantedBanner::kNone) {
    front->ShowBannerAds(before == WantedBanner::kTop ? BannerAnchor::kUpperCenter
                                                      : BannerAnchor::kLowerCenter);
  }
  // Comes last, when the views are hidden and the banner has been asked for.
  if (FullscreenAdClosed) FullscreenAdClosed();
}

}  // namespace orbly
