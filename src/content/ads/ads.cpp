/*
 * Wires advertising and the leaderboard into the game. The engine is first given its network and
 * games services; AddAdvertising later looks the two networks up and builds the managers on top of
 * them. The house ad managers it creates are what the title's ad row asks, through
 * FullscreenHouseAd, for something to show. The sign-in button works apart from them, through its
 * own login component.
 */
#include "content/ads/ads.h"

#include "content/ads/overlay_views.h"
#include "content/ui/kit.h"
#include "platform/ads/test_mobile_ads.h"
#include "platform/ads/test_video_network.h"
#include "platform/engine.h"
#include "platform/games/local_games_service.h"
#include "platform/ui/overlay.h"
#include "services/google_login.h"
#include "services/house_ads/wexo_ad_manager.h"
#include "services/house_ads/wexo_ad_ui_manager.h"
#include "services/mobile_ads_manager.h"
#include "services/service_settings.h"

namespace orbly {
namespace {

/// What is shown until the ad server has been reached once.
AdData DefaultAd() {
  return {.app_name = "Dumpling Drift",
          .image_url = "built in",
          .link_url = "https://games.example/dumpling-drift",
          .iconTexture = Sprite("house_ads/dumpling_icon"),
          .imageTexture = Sprite("house_ads/dumpling_full")};
}

// Null when the house ads were never added or the fullscreen one is not ready. The result points
// into the ad manager's own data, so callers read it at once and do not keep it.
const AdData* FullscreenHouseAd() {
  const WEXOAdUIManager* views = WEXOAdUIManager::Instance();
  return views && views->IsFullscreenAdReady() ? &*WEXOAdManager::Instance()->fullscreenAd : nullptr;
}

}  // namespace

void RegisterAds(Resources& resources) {
  RegisterHouseAdViews(resources);
  RegisterTestAdViews(resources);
  RegisterLeaderboard(resources);
}

// Each service is filed under its interface type, the same type that AddAdvertising passes to
// Service. It has to run before that lookup, or the lookup finds nothing.
void ProvideStandIns(Engine& engine) {
  engine.Provide<GoogleMobileAds>(std::make_shared<TestMobileAds>());
  engine.Provide<VideoAdNetwork>(std::make_shared<TestVideoNetwork>());
  engine.Provide<GamesService>(std::make_shared<LocalGamesService>());
}

void AddAdvertising() {
  auto* google = Engine::Get().Service<GoogleMobileAds>();
  auto* videos = Engine::Get().Service<VideoAdNetwork>();
  // Both networks are needed, because the front below takes a reference to each. With one missing,
  // the house ads are left out too.
  if (!google || !videos) return;

  WEXOAdManager& client = NewObject("WEXOAdManager").Add<WEXOAdManager>();
  client.isChild = true;
  // One default ad serves both the fullscreen and the banner slot.
  client.defaultFullscreenAd = client.defaultBannerAd = DefaultAd();
  NewObject("WEXOAdUIManager").Add<WEXOAdUIManager>().parentCanvas = OverlayCanvas();

  const ServiceSettings settings;
  MobileAdsManager& front = NewObject("MobileAdsManager").Add<MobileAdsManager>(*google, *videos);
  front.BannerId = settings.banner_id;
  front.InterstitalId = settings.interstitial_id;
  front.RewardAdId = settings.rewarded_id;
}

SceneObject& AddSignInButton(SceneObject& parent, Vec2 position) {
  Button& button = AddRoundButton(parent, "ButtonSignIn", "ui/glyph_trophy", Hue::kPurple, position, {});
  GoogleLogin& login = button.object().Add<GoogleLogin>();
  login.btn_click = AudioClip("btn_click");
  // The login component sits on the button's own object, so the captured reference does not point
  // to something that goes before the button.
  button.on_click = [&login] { login.buttonClicked(); };
  return button.object();
}

SceneObject& AddHouseAdRow(SceneObject& parent, Vec2 position) {
  constexpr Vec2 kSize{320, 96};
  Button& button = AddBareButton(parent, "ButtonHouseAd", position, kSize, [] {
    PlayClick();
    // Asked again at the tap, since the ad's state may have changed since the row was filled.
    // Without an ad the row still clicks but opens nothing.
    if (FullscreenHouseAd()) WEXOAdUIManager::Instance()->ShowFullscreenAd();
  });
  SceneObject& face = button.face();
  AddFrame(face, "ui/inset", {0, 0}, kSize);
  SpriteRenderer& icon = AddAppIcon(face, {-110, 0}, 76);
  Label& name = AddCaption(face, "", {42, 20}, 24, 206);
  SceneObject& call = AddCallToAction(face, "Take a look", {42, -20}, 150);
  // The stock icon is copied while the row is built. An ad without an icon, or no ad at all, then
  // brings it back instead of leaving an earlier ad's picture.
  WhenShown(button.object(), [&icon, &name, &call, blank = icon.sprite] {
    const AdData* ad = FullscreenHouseAd();
    icon.sprite = ad && ad->iconTexture ? ad->iconTexture : blank;
    name.text = ad ? ad->app_name : "More games soon!";
    // With an ad the name sits at 20, above the call to action at -20. Without one the call is
    // hidden and the text moves to the middle.
    name.object().SetLocalPosition({42, ad ? 20 : 0, 0});
    call.SetActive(ad != nullptr);
  });
  return button.object();
}

}  // namespace orbly
