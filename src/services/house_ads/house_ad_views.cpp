/*
 * Fills the banner and fullscreen templates with an ad and fits them to the canvas. InitAd stores
 * the link and id that OpenAds uses later. It also measures the canvas through the view's parents,
 * so a view must be placed under its canvas first.
 */
#include "services/house_ads/house_ad_views.h"

#include "platform/base/log.h"
#include "platform/net/url.h"
#include "platform/os/os.h"
#include "platform/render/display.h"
#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/overlay.h"
#include "services/house_ads/wexo_ad_manager.h"
#include "services/house_ads/wexo_ad_ui_manager.h"

namespace orbly {

bool IsPortrait() {
  // A square screen counts as landscape.
  const Vec2 screen = Display::Get().Size();
  return screen.y > screen.x;
}

void HouseAdView::OpenAds() {
  // The click is reported before the link is checked, so it counts even when nothing opens.
  if (WEXOAdManager* client = WEXOAdManager::Instance()) client->SendAdClick(adId);
  const bool allowed = IsWebOrStoreLink(adLink);
  if (allowed && Os::Get().OpenUrl(adLink)) return;
  Log::Warning("Con't open the link {} Error: {}", adLink,
               allowed ? "The system refused it" : "Not a web or store link");
}

void HouseAdView::ShowIconAndName(const AdData& adData) {
  if (adData.iconTexture && IconImage) IconImage->sprite = adData.iconTexture;
  if (AppNameText) AppNameText->text = adData.app_name;
  adLink = adData.link_url;
  adId = std::to_string(adData.id);
}

Vec2 HouseAdView::CanvasSize() const {
  return object().GetInParents<CanvasScaler>()->object().Get<RectTransform>()->Size();
}

void WEXOBannerAdsUI::InitAd(const AdData& adData) {
  ShowIconAndName(adData);
  SetupBannerSize();
}

void WEXOBannerAdsUI::CloseAd() {
  object().SetActive(false);
}

void WEXOBannerAdsUI::SetupBannerSize() {
  const Vec2 canvas = CanvasSize();
  // Height over width. A portrait canvas of 1536 by 2048 gives 1.33, so the banner becomes 1536 by
  // about 180 and its content is scaled by 0.9. At 1080 by 1920 the ratio is just above 1.777 and
  // the template stays as it is.
  const float aspect = canvas.y / canvas.x;
  const auto resize = [this](Vec2 size, float content_height) {
    bannerRect->SetSize(size);
    bannerContent->SetLocalScale(size.y / content_height);
  };
  // The templates fit screens that are at least as tall as 9:16 or about 19:10.
  if (IsPortrait() && aspect < 1.777f) resize({canvas.x, 0.088f * canvas.y}, 200);
  // A canvas of 2400 by 1080 gives 0.45: the banner becomes 480 by about 136, with its content
  // scaled by 1.51.
  if (!IsPortrait() && aspect < 0.526f) resize({480, 0.126f * canvas.y}, 90);
}

void WEXOFullscreenAdsUI::InitAd(const AdData& adData) {
  if (adData.imageTexture && FullscreenAdImage) {
    // Set before FitImage, which reads the sprite's size.
    FullscreenAdImage->sprite = adData.imageTexture;
    FitImage(adData.image_url.empty());
  }
  ShowIconAndName(adData);
}

void WEXOFullscreenAdsUI::CloseAd() {
  // Goes through the manager, which also brings back the banner that the ad had displaced.
  WEXOAdUIManager::Instance()->HideFullscreenAd();
}

void WEXOFullscreenAdsUI::FitImage(bool half_screen) {
  // The portrait half-screen template keeps its own layout.
  if (half_screen && IsPortrait()) return;
  const Vec2 picture = FullscreenAdImage->sprite.size();
  const Vec2 stretch = CanvasSize() / picture;
  const bool by_height = !half_screen && !IsPortrait();
  // The larger factor covers the whole canvas and lets the rest overhang: 1080 by 1920 on a 1080
  // by 2400 canvas grows by 1.25 to 1350 by 2400. A full picture in landscape is fitted to the
  // height alone.
  const float scale = by_height ? stretch.y : std::max(stretch.x, stretch.y);
  FullscreenAdImage->object().Get<RectTransform>()->PinTo(Vec2(0.5f)).SetSize(picture * scale);
}

}  // namespace orbly
