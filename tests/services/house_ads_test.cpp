/*
 * Runs the house ad client against loopback servers and checks what it publishes, caches, shows
 * and reports. Start launches a game on a given ad port and steps it once, so a test begins with
 * the ads that are there before a reply. Await and Settle then step the game until a condition
 * holds or the transfers are done, so one of them must stand between a request and the check of
 * its effect. Tests that call Start again share one data folder, and so begin with what the
 * previous run cached. The last two tests use no server and check how views and containers are
 * placed.
 */
#include <gmock/gmock.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "content/ads/ads.h"
#include "content/ui/kit.h"
#include "model/commondata.h"
#include "model/scene_names.h"
#include "online_test.h"
#include "platform/base/assets.h"
#include "platform/scene/resources.h"
#include "services/house_ads/house_ad_views.h"
#include "services/house_ads/ui_position_native.h"
#include "services/house_ads/wexo_ad_manager.h"
#include "services/house_ads/wexo_ad_ui_manager.h"
#include "services/mobile_ads_manager.h"
#include "support/ads.h"

namespace orbly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// `more` lands directly behind the link's closing quote, so it must begin with a comma, as in `,
// "icon_url": "/a.png"`. Neither argument is escaped. The fixed id 17 differs from the default
// ad's 0, which is what AwaitNewBanner looks for.
std::string Ad(const std::string& link, const std::string& more = {}) {
  return fmt::format(R"({{"id": 17, "app_name": "New", "link_url": "{}" {}}})", link, more);
}

// Encodes an all-black picture in memory, so a test can pick any dimensions without a file for
// each.
std::string Jpeg(int width, int height) {
  std::string bytes;
  // One byte per pixel, which has to agree with the single component passed to the encoder below.
  const std::vector<char> grey(static_cast<std::size_t>(width) * height);
  // The encoder hands over its output in pieces, hence append and not assign. It takes a plain
  // function pointer, so the lambda captures nothing and gets the string through the context
  // argument.
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<char*>(data), size);
  };
  stbi_write_jpg_to_func(append, &bytes, width, height, 1, grey.data(), 50);
  return bytes;
}

class HouseAdsTest : public OnlineTest {
 protected:
  /// Runs the game up to the moment the cached or default ads are published.
  void Start(int port, bool impatient = false) {
    GoOnline(port, kDeadPort, folder / "data", R"(, "ads.mode": "no_fill")");
    // GoOnline has just made the client, and a timeout counts only for requests started after it
    // is set, so this belongs between the two.
    if (impatient) http->timeout = std::chrono::milliseconds(300);
    ProvideStandIns(game().engine());
    AddAdvertising();
    // Subscribed before the first step, so that a failure reported during that step is recorded
    // too.
    client().OnAdFailed.Add(client(), [this](const std::string& reason) { failures.push_back(reason); });
    game().Step();
  }

  // Works for the first ad after a start with an empty cache. With a cached ad the id is nonzero
  // from the outset, and the wait would end at once.
  bool AwaitNewBanner() {
    return Await([] { return client().bannerAd->id != 0; });
  }
  bool Cached(const std::string& file) { return std::filesystem::exists(folder / ("data/" + file)); }

  static WEXOAdManager& client() { return *WEXOAdManager::Instance(); }
  static WEXOAdUIManager& views() { return *WEXOAdUIManager::Instance(); }
  static std::vector<std::string> BannersOnScreen() {
    std::vector<std::string> names;
    for (const auto* banner : FindComponents<WEXOBannerAdsUI>()) names.push_back(banner->AppNameText->text);
    return names;
  }

  // Failure reasons in the order they were reported. They pile up over repeated calls of Start
  // until a test clears them.
  std::vector<std::string> failures;
};

TEST_F(HouseAdsTest, TheServersAdsReplaceTheDefaultsAndAreCachedForTheNextRun) {
  Start(StartServices().house_ads->port());
  views().ShowLowerBanner();
  ASSERT_TRUE(Await([] { return client().bannerAd->id != 0 && client().fullscreenAd->id != 0; }));
  EXPECT_THAT(BannersOnScreen(), ElementsAre("Dumpling Drift"))
      << "a view on screen stays until it is hidden";
  views().HideBannerAd();
  EXPECT_THAT(BannersOnScreen(), IsEmpty());
  views().ShowLowerBanner();
  EXPECT_THAT(BannersOnScreen(), ElementsAre("Lantern Pond"));

  ASSERT_TRUE(game().TapNamed("OpenAd"));
  // The click travels as a request of its own, so it has to finish before the store's count is
  // read.
  Settle();
  EXPECT_EQ(services->store.Clicks(2), 1);
  EXPECT_THAT(game().os().opened_urls, ElementsAre("https://games.example/lantern-pond"));
  ASSERT_TRUE(game().TapNamed("CloseAd"));
  EXPECT_THAT(BannersOnScreen(), IsEmpty());

  for (const char* file : {"ad_full.json", "ad_full_icon.png", "ad_full_image.png", "ad_banner.json",
                           "ad_banner_icon.png", "ad_banner_image.png"}) {
    EXPECT_TRUE(Cached(file)) << file;
  }
  // Nothing answers on this port, so the ads below can only come from the cache. They are there
  // after the single step of Start, without a wait.
  Start(kDeadPort);
  EXPECT_EQ(client().bannerAd->app_name, "Lantern Pond");
  // The two pictures differ in height, 300 against 800, so a mix-up of the cached files would
  // show.
  EXPECT_EQ(client().bannerAd->imageTexture.size(), Vec2(480, 300));
  EXPECT_EQ(client().fullscreenAd->imageTexture.size(), Vec2(480, 800));

  // The temporary stream is closed at the end of this statement, so the broken file is complete on
  // disk before the next run reads it.
  std::ofstream(folder / "data/ad_banner.json") << "{";
  Start(kDeadPort);
  EXPECT_TRUE(log.Contains("LoadAdFromLocal Error: "));
  EXPECT_EQ(client().bannerAd->id, 0);
}

// The server repeats the same ad, so the client can only end this by giving in: four refusals and
// the fifth reply accepted make five requests.
TEST_F(HouseAdsTest, AnAdForThisGameIsRefusedFourTimes) {
  ScriptedServer server;
  server.Answer("/api/ad/banner", {.body = Ad("market://details?id=games.orbly.pop")});
  Start(server.port());
  ASSERT_TRUE(AwaitNewBanner());
  EXPECT_THAT(server.requests(), Contains("GET /api/ad/banner?for_kids=true").Times(5));
}

TEST_F(HouseAdsTest, BadRepliesLeaveTheDefaultAd) {
  // A valid body, so the first three cases fail by their status, their delay and their length
  // alone. The 1 MiB of trailing spaces would still be correct JSON.
  const std::string sound = Ad("https://games.example/");
  // The id 4294967313 is 2^32 + 17 and would pass for 17 if cut to 32 bits. The last case has no
  // link and reports nothing itself; the reason expected there comes from the fullscreen request,
  // which gets a 404 because no answer is scripted for it.
  const std::vector<std::pair<ScriptedServer::Reply, const char*>> cases{
      {{.status = 503, .body = sound}, "Failed to load Banner ad: "},
      {{.body = sound, .hang = true}, "Failed to load Banner ad: "},
      {{.body = sound + std::string(1 << 20, ' ')}, "Failed to load Banner ad: "},
      {{.body = ""}, "downloadHandler text is empty"},
      {{.body = "\x89PNG"}, "JSON parse exception: "},
      {{.body = "[]"}, "JSON parse exception: "},
      {{.body = R"({"id": 4294967313, "link_url": "https://games.example/"})"}, "JSON parse exception: "},
      {{.body = R"({"id": 17, "link_url": 5})"}, "JSON parse exception: "},
      {{.body = R"({"id": 17})"}, "Failed to load Fullscreen ad: "},  // Dropped without a word of its own.
  };
  for (const auto& [reply, reason] : cases) {
    // Cut short to keep the 1 MiB body out of the failure message.
    SCOPED_TRACE(reply.body.substr(0, 80));
    ScriptedServer server;
    server.Answer("/api/ad/banner", reply);
    failures.clear();
    // Only the hanging reply needs the 300 ms timeout; the others keep the client's usual one.
    Start(server.port(), /*impatient=*/reply.hang);
    Settle();
    EXPECT_THAT(failures, Contains(StartsWith(reason)));
    EXPECT_EQ(client().bannerAd->id, 0);
    // The cases share a data folder, so a bad ad cached by one would also turn up as the starting
    // ad of the next.
    EXPECT_FALSE(Cached("ad_banner.json"));
  }
}

TEST_F(HouseAdsTest, AnAdIsPublishedWithoutAPictureThatCannotBeTrusted) {
  // `elsewhere` must stay unasked. If an icon address beginning with @ were simply joined to the
  // ad server's host and port, these would become user information and `elsewhere` the host.
  ScriptedServer server, elsewhere;
  const std::string png = ReadFile(AssetPath("house_ads/pond_icon.png")).value();
  server.Answer("/sound.jpg", {.body = Jpeg(8, 8)});
  server.Answer("/cut.png", {.body = png.substr(0, png.size() / 2)});
  // Small in bytes but 5000 pixels wide, so the dimensions are what rules it out, whereas the next
  // file is a whole PNG followed by 5 MiB of zeros and fails by length.
  server.Answer("/wide.jpg", {.body = Jpeg(5000, 1)});
  server.Answer("/long.png", {.body = png + std::string(5 << 20, '\0')});
  const auto load = [&](const std::string& icon_url) {
    server.Answer("/api/ad/banner",
                  {.body = Ad("https://games.example/", R"(, "icon_url": ")" + icon_url + '"')});
    Start(server.port());
    // Both ads of a round have id 17, and the earlier one is already loaded from the cache, so
    // only the icon address tells that the new one has arrived.
    return Await([&] { return client().bannerAd->icon_url == icon_url; });
  };
  for (const std::string& icon_url :
       {fmt::format("@127.0.0.1:{}/x.png", elsewhere.port()), std::string("/cut.png"),
        std::string("/wide.jpg"), std::string("/long.png"), std::string("/absent")}) {
    SCOPED_TRACE(icon_url);
    ASSERT_TRUE(load("/sound.jpg"));
    // The server sent a JPEG, yet the cached file begins as a PNG: the picture is stored in
    // another format than it came in.
    EXPECT_THAT(ReadFile(folder / "data/ad_banner_icon.png").value_or(""), StartsWith("\x89PNG"));
    ASSERT_TRUE(load(icon_url));
    EXPECT_FALSE(client().bannerAd->iconTexture);
    EXPECT_FALSE(Cached("ad_banner_icon.png")) << "the older ad's icon is still in the cache";
  }
  EXPECT_THAT(elsewhere.requests(), IsEmpty());
}

TEST_F(HouseAdsTest, OnlyRealIdsAreReportedAndOnlyWebLinksOpen) {
  ScriptedServer server;
  server.Answer("/api/ad/banner", {.body = Ad("file:///etc/passwd")});
  Start(server.port());
  ASSERT_TRUE(AwaitNewBanner());
  // Zero, a negative, no number, a number with a tail, and one beyond 32 bits: none may lead to a
  // request.
  for (const char* id : {"0", "-3", "abc", "5x", "99999999999"}) client().SendAdClick(id);
  views().ShowUpperBanner();
  ASSERT_TRUE(game().TapNamed("OpenAd"));
  Settle();
  // The single POST is the tap's own, for id 17. The click is reported even though the link is not
  // opened.
  EXPECT_THAT(server.requests(), Contains(StartsWith("POST")).Times(1));
  EXPECT_THAT(server.requests(), Contains("POST /api/ad/17/click"));
  EXPECT_THAT(game().os().opened_urls, IsEmpty());
  EXPECT_TRUE(log.Contains("Con't open the link file:///etc/passwd"));
}

TEST_F(HouseAdsTest, TheFullscreenAdTakesTheBannerDownForItsDuration) {
  StartAds(game());
  AddHouseAdRow(BuildUiRoot(), {0, 0});
  // The order matters: the round without a banner comes first, because the banner shown in the
  // second round is never hidden again.
  for (const bool banner_was_up : {false, true}) {
    if (banner_was_up) MobileAdsManager::Instance()->ShowBannerAds(BannerAnchor::kLowerCenter);
    ASSERT_TRUE(game().TapNamed("ButtonHouseAd"));
    EXPECT_TRUE(FindComponent<WEXOFullscreenAdsUI>());
    EXPECT_FALSE(FindObject("Banner(Clone)"));
    ASSERT_TRUE(game().TapNamed("CloseAd"));
    EXPECT_FALSE(FindComponent<WEXOFullscreenAdsUI>());
    EXPECT_EQ(FindObject("Banner(Clone)") != nullptr, banner_was_up);
  }
}

TEST_F(HouseAdsTest, TheTitlesMoreGamesPanelOffersTheServersFullscreenAd) {
  Start(StartServices().house_ads->port());
  game().Open(kTitleScene);
  ASSERT_TRUE(Await([] { return client().fullscreenAd->id != 0; }));
  ASSERT_TRUE(game().TapNamed("ButtonMore"));
  game().Advance(0.6f);
  const SceneObject* row = GameDriver::FindShown("PanelMore/ButtonHouseAd");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetInChildren<Label>()->text, client().fullscreenAd->app_name);

  ASSERT_TRUE(game().TapNamed("PanelMore/ButtonHouseAd"));
  ASSERT_TRUE(FindComponent<WEXOFullscreenAdsUI>());
  ASSERT_TRUE(game().TapNamed("CloseAd"));
  EXPECT_FALSE(FindComponent<WEXOFullscreenAdsUI>());
  EXPECT_TRUE(GameDriver::FindShown("PanelMore")) << "the panel waits under the ad";
  ASSERT_TRUE(game().TapNamed("PanelMore/ButtonClose"));
  game().Advance(0.6f);
  // Closing the ad and then the panel must clear the flag and leave the title scene in place.
  EXPECT_FALSE(Commondata.UI_panel_show);
  EXPECT_EQ(ActiveSceneName(), kTitleScene);
}

TEST_F(HouseAdsTest, ViewsFitTheScreen) {
  struct Case {
    Vec2 screen, banner;
    float content_scale;
    Vec2 poster;
  };
  // In the first three rows the banner's height divided by its content scale is 200 (70.4 /
  // 0.352), in the two wide ones 90 (100.8 / 1.12). The poster keeps a ratio of 3 to 5 throughout:
  // 480 / 800 = 576 / 960 = 600 / 1000.
  for (const Case& expected : {Case{{1080, 1800}, {480, 70.4f}, 0.352f, {480, 800}},
                               Case{{1080, 2160}, {480, 70}, 0.35f, {576, 960}},
                               Case{{1200, 1600}, {600, 70.4f}, 0.352f, {600, 1000}},
                               Case{{1920, 1000}, {480, 100.8f}, 1.12f, {480, 800}},
                               Case{{1920, 1080}, {480, 70}, 70.f / 90, {480, 800}}}) {
    SCOPED_TRACE(fmt::format("{} x {}", expected.screen.x, expected.screen.y));
    Launch({.screen = expected.screen});
    StartAds(game());
    views().ShowLowerBanner();
    const WEXOBannerAdsUI& banner = *FindComponent<WEXOBannerAdsUI>();
    EXPECT_LT(glm::distance(banner.bannerRect->Size(), expected.banner), 0.01f);
    EXPECT_NEAR(banner.bannerContent->LocalScale().x, expected.content_scale, 1e-4f);
    // The middle of the lower edge, half the expected height below the banner's own origin. It
    // must land on screen y 0, so that no gap is left under the banner.
    const Vec3 lower_edge = banner.object().ToWorld({0, -expected.banner.y / 2, 0});
    EXPECT_NEAR(game().DesignToScreen(lower_edge).y, 0, 0.1f);
    views().ShowFullscreenAd();
    EXPECT_LT(glm::distance(*FindComponent<WEXOFullscreenAdsUI>()->FullscreenAdImage->size, expected.poster),
              0.01f);
  }
}

// The safe area is 60 short of the full height of 1600, and has the full width.
struct NotchedDisplay final : Display {
  Vec2 Size() const override { return {960, 1600}; }
  Rect SafeArea() const override { return {{0, 0}, {960, 1540}}; }
  void Draw(const SceneObject&) override {}
  void ReleaseUnusedTextures() override {}
};

TEST(UIPositionNativeTest, KeepsContainersClearOfTheNotch) {
  NotchedDisplay display;
  RecordingAudioDevice audio;
  SimulatedOs os;
  // The engine is declared last, so it is destroyed before the display, audio, system and settings
  // it was built from.
  const Settings settings;
  Engine engine({display, audio, os, settings});
  struct Case {
    Vec2 anchor_min, anchor_max, centre;
  };
  // The left and right containers mirror each other once the x offset of 4 is taken off: -286 - 4
  // = -290 and 294 - 4 = 290. The container stretched over both axes stays at x 0.
  for (const Case& expected : {Case{{0.5f, 1}, {0.5f, 1}, {4, 376}}, Case{{0, 0}, {0, 0}, {-286, -394}},
                               Case{{1, 0.5f}, {1, 0.5f}, {294, -24}}, Case{{0, 0}, {1, 1}, {0, -18}}}) {
    SceneObject& container = OverlayCanvas().AddChild("Container");
    UIPositionNative& position = container.Add<UIPositionNative>();
    position.RectCavas = OverlayCanvas().Get<RectTransform>();
    position.UIScaler = OverlayCanvas().Get<CanvasScaler>();
    position.UIWidth = 100;
    position.Offset = {4, 6};
    position.ContainerUI = container.Add<RectTransform>();
    position.ContainerUI->anchor_min = expected.anchor_min;
    position.ContainerUI->anchor_max = expected.anchor_max;
    // The fields are set first and a single frame follows, so the container must find its place
    // within that frame.
    engine.Frame(0.02f);
    EXPECT_EQ(Vec2(container.Position()), expected.centre);
  }
}

}  // namespace
}  // namespace orbly
