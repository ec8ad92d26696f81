/*
 * Builds the banner, fullscreen and half-screen views of the house ads and registers them as
 * templates. Each builder adds the view's ad component first, then creates pictures, captions and
 * buttons and stores the ones that change with the ad in that component's fields. The buttons call
 * back into the same component to open or close the ad. The two fullscreen layouts share their
 * image, offer and close button helpers.
 */
#include "content/ads/overlay_views.h"
#include "services/house_ads/house_ad_views.h"

namespace orbly {
namespace {

/// The contents of a banner are drawn up for this height, and scaled.
constexpr float kRowHeight = 70;
const Color kNight = Rgb(0x241a4a);

/// `content_height` is the height that WEXOBannerAdsUI takes the contents to have.
void BuildBanner(SceneObject& view, float row_width, float content_height) {
  WEXOBannerAdsUI& ad = view.Add<WEXOBannerAdsUI>();
  ad.bannerRect = MakeBanner(view, {kDesignWidth, kRowHeight});
  ad.bannerContent = AddGroup(view, "Content");
  // The two scales cancel out: for a height of 200 they are 0.35 and about 2.86, so the row keeps
  // its own units. Changing one without the other would resize the whole banner.
  ad.bannerContent->SetLocalScale(kRowHeight / content_height);
  SceneObject& row = AddGroup(*ad.bannerContent, "Row");
  row.SetLocalScale(content_height / kRowHeight);

  const float left = -row_width / 2;
  // Keeps the last kLeastTouchSize units of the row for the close button, which is centred on that
  // strip.
  const float right = row_width / 2 - kLeastTouchSize;
  const float name_width = right - left - 160;
  SceneObject& face =
      AddBareButton(row, "OpenAd", {0, -2}, {row_width, kRowHeight - 4}, [&ad] { ad.OpenAds(); }).face();
  ad.IconImage = AddAppIcon(face, {left + 38, 0}, 54);
  ad.AppNameText = AddCaption(face, "", {left + 74, 13}, 22, name_width);
  ad.AppNameText->style.align = TextAlign::kLeft;
  // The tag is 38 wide, so a centre at left + 93 puts its left edge at left + 74, in line with the
  // name above it.
  AddAdTag(face, "Ad", {left + 93, -15}, 38);
  AddCallToAction(face, "Play", {right - 38, 0}, 84);

  SceneObject& close =
      AddBareButton(row, "CloseAd", {right + kLeastTouchSize / 2, -2}, Vec2(kLeastTouchSize), [&ad] {
        PlayClick();
        ad.CloseAd();
      }).face();
  AddPicture(close, "ui/round_grey", {0, 0}, 0.52f);
  AddPicture(close, "ui/glyph_close", {0, 1}, 0.52f);
}

WEXOFullscreenAdsUI& BeginFullscreen(SceneObject& view, float backdrop_alpha) {
  WEXOFullscreenAdsUI& ad = view.Add<WEXOFullscreenAdsUI>();
  // The back key closes the ad through the same CloseAd as the button, but without the click
  // sound.
  MakeModal(view, [&ad] { ad.CloseAd(); });
  // An alpha of 1 hides the game completely; the half-screen ad passes 0.8, so the game shows
  // through dimly.
  AddBackdrop(view, "ui/blank").color = Color(Vec3(kNight), backdrop_alpha);
  return ad;
}

void AddAdImage(WEXOFullscreenAdsUI& ad, SceneObject& parent, Vec2 position, Vec2 size) {
  // The backdrop sprite is a placeholder in the field that holds the ad's picture.
  ad.FullscreenAdImage = AddSprite(parent, "Image", Sprite("ads/backdrop"));
  ad.FullscreenAdImage->object().Add<RectTransform>().PinTo(Vec2(0.5f), position).SetSize(size);
}

/// The icon, the name and the button, in a row 380 wide and 84 high.
void AddOffer(WEXOFullscreenAdsUI& ad, SceneObject& row) {
  // Positions are relative to the row, which lets the same offer stand on the fullscreen card and
  // in the half-screen panel.
  ad.IconImage = AddAppIcon(row, {-146, 0}, 80);
  ad.AppNameText = AddCaption(row, "", {-96, 16}, 26, 156);
  ad.AppNameText->style.align = TextAlign::kLeft;
  AddAdTag(row, "Ad", {-77, -18}, 38);
  AddButton(row, "OpenAd", {.text = "Play", .width = 112}, {132, 0}, [&ad] { ad.OpenAds(); });
}

void AddClose(WEXOFullscreenAdsUI& ad, SceneObject& parent, Vec2 position) {
  AddRoundButton(parent, "CloseAd", "ui/glyph_close", Hue::kOrange, position, [&ad] {
    PlayClick();
    ad.CloseAd();
  });
}

void BuildFullscreen(SceneObject& view) {
  WEXOFullscreenAdsUI& ad = BeginFullscreen(view, 1);
  AddAdImage(ad, view, {0, 0}, {kDesignWidth, kDesignHeight});
  // The picture fills the design screen, while the card and close button are pinned inside the
  // safe area, clear of a notch.
  SceneObject& controls = AddSafeArea(view);
  SceneObject& card = AddPinned(controls, {0.5f, 0}, {0, 84});
  AddFrame(card, "ui/card", {0, -2}, {440, 132});
  AddOffer(ad, card);
  AddClose(ad, AddPinned(controls, {1, 1}, {-46, -46}), {0, 0});
}

void BuildHalfScreen(SceneObject& view) {
  WEXOFullscreenAdsUI& ad = BeginFullscreen(view, 0.8f);
  AddFrame(view, "ui/panel", {0, 0}, {484, 456});
  // The picture covers y from 176 down to -64. The offer row, 84 high around -126, starts at -84,
  // which leaves a gap of 20.
  AddAdImage(ad, view, {0, 56}, {384, 240});
  AddOffer(ad, AddGroup(view, "Offer", {0, -126}));
  AddClose(ad, view, {200, 200});
}

}  // namespace

// The two banners differ just in row width and assumed content height.
void RegisterHouseAdViews(Resources& resources) {
  resources.AddTemplate("BannerAdPrefab-V", [](SceneObject& view) { BuildBanner(view, 474, 200); });
  resources.AddTemplate("BannerAdPrefab-H", [](SceneObject& view) { BuildBanner(view, 330, 90); });
  // Both orientations use one builder, as its controls are pinned to the screen's edges.
  resources.AddTemplate("FullscreenAdPrefab-V", BuildFullscreen);
  resources.AddTemplate("FullscreenAdPrefab-H", BuildFullscreen);
  resources.AddTemplate("FullhalfscreenAdPrefab", BuildHalfScreen);
}

}  // namespace orbly
