#pragma once

#include <string>

#include "platform/ui/rect_transform.h"
#include "services/house_ads/ad_data.h"

namespace orbly {

class Label;
class SpriteRenderer;

/// The screen is higher than it is wide.
bool IsPortrait();

/// What both views of a house ad have. An element that the template lacks is passed over.
class HouseAdView : public Component {
 public:
  /// The ad's button: reports the click, and opens the link if it leads to the web or to the store.
  void OpenAds();

  Ref<SpriteRenderer> IconImage;
  Ref<Label> AppNameText;

 protected:
  void ShowIconAndName(const AdData& adData);
  Vec2 CanvasSize() const;

 private:
  std::string adLink;
  std::string adId;
};

class WEXOBannerAdsUI final : public HouseAdView {
 public:
  void InitAd(const AdData& adData);
  /// Hides the view until the banner is next shown.
  void CloseAd();

  Ref<RectTransform> bannerRect;
  /// Laid out 200 units high in portrait and 90 in landscape, and scaled to the banner.
  Ref<SceneObject> bannerContent;

 private:
  void SetupBannerSize();
};

class WEXOFullscreenAdsUI final : public HouseAdView {
 public:
  void InitAd(const AdData& adData);
  void CloseAd();

  Ref<SpriteRenderer> FullscreenAdImage;  ///< Its object has a RectTransform.

 private:
  void FitImage(bool half_screen);
};

}  // namespace orbly
