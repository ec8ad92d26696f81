/*
 * Fetches house ads, preloads their pictures and publishes them to listeners. Initialize first
 * publishes what is at hand, then LoadAd starts one chain for each kind: OnAdReply parses and
 * filters the reply, PreloadAndPublish downloads the icon and then the picture, and Publish sets
 * the ad and raises its event. The result also goes to the cache for the next run. Listeners must
 * subscribe before Initialize, or they miss the first events.
 */
#include "services/house_ads/wexo_ad_manager.h"

#include <charconv>
#include <future>

#include "platform/base/log.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/os/os.h"
#include "platform/render/picture.h"
#include "services/house_ads/ad_cache.h"
#include "services/service_settings.h"

namespace orbly {
namespace {

constexpr const char* FullscreenAdUrl = "/api/ad/fullscreen";
constexpr const char* BannerAdUrl = "/api/ad/banner";
// How many parsed replies of one kind may be turned down in a run before the next is taken as it
// is.
constexpr int kMaxRefusals = 4;
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

std::string Address(const std::string& path) {
  return ServiceSettings().house_ads.Base() + path;
}

// Decoding a fullscreen picture takes longer than a frame.
Routine DecodeAside(std::string bytes, std::function<void(std::optional<Picture>)> on_done) {
  // The routine owns the bytes, because it runs on after the reply they came from has gone.
  // Polling once a frame keeps the frame from waiting for the decoder.
  auto picture = std::async(std::launch::async, DecodePicture, std::move(bytes));
  while (picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
  // Called from the routine, not from the decoding task.
  on_done(picture.get());
}

}  // namespace

void WEXOAdManager::Initialize() {
  const std::optional<AdData> cachedFullscreenAd = LoadAdFromLocal(AdType::Fullscreen);
  const std::optional<AdData> cachedBannerAd = LoadAdFromLocal(AdType::Banner);
  // Both may be empty. The event is raised all the same, so handlers have to test the ad.
  fullscreenAd = cachedFullscreenAd ? cachedFullscreenAd : defaultFullscreenAd;
  bannerAd = cachedBannerAd ? cachedBannerAd : defaultBannerAd;
  OnFullscreenAdInit.Raise();
  OnBannerAdInit.Raise();
  LoadAd(AdType::Fullscreen);
  LoadAd(AdType::Banner);
}

void WEXOAdManager::SendAdClick(const std::string& adId) {
  int id = 0;
  const char* last = adId.data() + adId.size();
  // The whole text must be a number: "12" is posted to "/api/ad/12/click", while "12a" stops short
  // of the end. Empty text and numbers too large for an int leave id at 0 and are dropped as well.
  if (std::from_chars(adId.data(), last, id).ptr != last || id <= 0) return;
  const HttpRequest click{
      HttpMethod::kPost, Address(fmt::format("/api/ad/{}/click", id)), {"accept: application/json"}};
  SendHttpRequest(*this, click, [](const HttpReply& reply) {
    if (!reply.Succeeded()) return Log::Debug("Failed to track ad click: {}", reply.error);
    Log::Debug("Ad click tracked successfully.");
  });
}

void WEXOAdManager::LoadAd(AdType type) {
  const std::string address = Address(type == AdType::Fullscreen ? FullscreenAdUrl : BannerAdUrl);
  SendHttpRequest(*this, {.url = address + (isChild ? "?for_kids=true" : "")},
                  [this, type](const HttpReply& reply) { OnAdReply(type, reply); });
}

void WEXOAdManager::OnAdReply(AdType type, const HttpReply& reply) {
  const bool fullscreen = type == AdType::Fullscreen;
  if (!reply.Succeeded()) {
    return OnAdFailed.Raise(
        fmt::format("Failed to load {} ad: {}", fullscreen ? "Fullscreen" : "Banner", reply.error));
  }
  if (reply.body.empty()) return OnAdFailed.Raise("downloadHandler text is empty");
  AdData ad;
  try {
    ad = AdData::FromJson(reply.body);
  } catch (const std::exception& error) {
    return OnAdFailed.Raise(fmt::format("JSON parse exception: {}", error.what()));
  }
  // Replies one to four are dropped if they have no link, and requested again if they advertise
  // this game. The fifth is published whatever its link, which ends the requests when the server
  // keeps sending the same ad.
  if (++(fullscreen ? LoadFullscreenNum : LoadBannerNum) <= kMaxRefusals) {
    if (ad.link_url.empty()) return;
    const bool advertises_this_game = ad.link_url.find(Os::PackageId()) != std::string::npos;
    if (advertises_this_game) return LoadAd(type);
  }
  PreloadAndPublish(type, std::move(ad));
}

void WEXOAdManager::PreloadAndPublish(AdType type, AdData ad) {
  // The callbacks hold copies of the ad, since this call returns before the downloads end. A
  // failed download gives an empty sprite and empty bytes, so the ad is still published, without
  // that picture.
  DownloadPicture(ad.icon_url, [this, type, ad](Sprite icon, const std::string& icon_png) mutable {
    ad.iconTexture = std::move(icon);
    // The half-screen picture stands in only when there is no full one.
    const std::string path = ad.image_url.empty() ? ad.image_half_url : ad.image_url;
    DownloadPicture(path, [this, type, ad, icon_png](Sprite image, const std::string& image_png) mutable {
      ad.imageTexture = std::move(image);
      Publish(type, ad);
      // The empty bytes of a failed download make the cache delete its older picture, so the
      // stored pictures match this record.
      SaveAdToLocal(type, ad, icon_png, image_png);
    });
  });
}

void WEXOAdManager::DownloadPicture(const std::string& path,
                                    const std::function<void(Sprite, std::string png)>& on_done) {
  // Here and for a refused path on_done runs before this function returns; otherwise it runs
  // later.
  if (path.empty()) return on_done({}, {});
  const std::string address = Address(path);
  const auto fail = [address, on_done](const std::string& error) {
    Log::Debug("Failed to download texture from: {} error: {}", address, error);
    on_done({}, {});
  };
  // The path comes from the server's reply, and one that is not relative to the server is never
  // requested.
  if (!IsServerRelativePath(path)) return fail("Not a path on the ad server");
  const auto decoded = [on_done, fail](std::optional<Picture> picture) {
    if (!picture) return fail("Not a picture");
    // The PNG bytes travel with the sprite because the cache stores them.
    on_done(Sprite::FromImage(std::move(picture->image)), std::move(picture->png));
  };
  SendHttpRequest(*this, {.url = address, .max_reply_bytes = kMaxPictureBytes},
                  [this, fail, decoded](const HttpReply& reply) {
                    if (!reply.Succeeded()) return fail(reply.error);
                    Run(DecodeAside(reply.body, decoded));
                  });
}

void WEXOAdManager::Publish(AdType type, const AdData& ad) {
  // The ad is set before the event is raised, because the handlers read it from the member.
  const bool fullscreen = type == AdType::Fullscreen;
  (fullscreen ? fullscreenAd : bannerAd) = ad;
  (fullscreen ? OnFullscreenAdInit : OnBannerAdInit).Raise();
}

}  // namespace orbly
