#include "services/mobile_ads_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "content/ads/ads.h"
#include "content/content.h"
#include "content/ui/kit.h"
#include "platform/input/input.h"
#include "platform/scene/resources.h"
#include "services/house_ads/house_ad_views.h"
#include "support/ads.h"
#include "support/game_test.h"

namespace orbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A screen that shows ads as the game's own do, and notes what it hears.
struct Screen final : Component, VideoAdShowListener {
  explicit Screen(std::vector<std::string>& notes) : heard(notes) {}

  void ShowInterstitial() {
    // Subscribed before the ad is shown, so that a failure reported straight away is heard too.
    ads.InterstitialClosed.AddOnce(*this, [this] { heard.push_back("closed"); });
    ads.ShowInterstitial();
  }
  void ShowRewarded() {
    // The event only says that the ad has closed. Whether it was watched to the end is read from
    // the manager at that moment.
    ads.RewardAdClosed.AddOnce(*this,
                               [this] { heard.push_back(ads.IsRewardFinished ? "reward" : "no reward"); });
    ads.ShowRewardedAd();
  }
  // Videos report to the listener passed in, here the screen itself, and not through an event.
  void ShowVideo() { ads.ShowVideo(MobileAdsManager::RewardedVideoPlacement, this); }

  void OnVideoAdShowFailure(const std::string&, VideoAdError, const std::string&) override {
    heard.push_back("failed");
  }
  void OnVideoAdShowComplete(const std::string&, VideoCompletion state) override {
    heard.push_back(ToString(state));
  }
  void OnUpdate() override {
    // Would betray a back key that reaches the game while an ad is up.
    if (Input::Get().BackHeld()) heard.push_back("back key");
  }

  // Looked up on construction, so the ads must be started before a Screen is added.
  MobileAdsManager& ads = *MobileAdsManager::Instance();
  std::vector<std::string>& heard;
};

class MobileAdsTest : public GameTest {
 protected:
  Screen& Start(const std::string& settings = "{}") {
    Launch({.settings = settings});
    StartAds(game());
    return NewObject("Screen").Add<Screen>(heard);
  }

  static MobileAdsManager& ads() { return *MobileAdsManager::Instance(); }
  // Adds up four yes-or-no answers: 4 means every kind of ad is ready, 0 none.
  static int ReadyCount() {
    return ads().IsInterstitialReady() + ads().IsRewardedAdReady() + ads().IsVideoReady() +
           ads().IsRewardedVideoReady();
  }
  // Gives "housenetwork" if both are up, so a comparison with one name also proves that the other
  // is absent.
  static std::string BannerOnScreen() {
    return std::string(FindComponent<WEXOBannerAdsUI>() ? "house" : "") +
           (FindObject("Banner(Clone)") ? "network" : "");
  }

  std::vector<std::string> heard;
};

TEST_F(MobileAdsTest, TheBootSceneMakesOneLastingFrontIfThereAreNetworks) {
  game().Open(kBootScene);
  // No networks have been provided yet, so the boot scene makes no manager.
  EXPECT_FALSE(MobileAdsManager::Instance());
  ProvideStandIns(game().engine());
  game().Open(kBootScene);
  const MobileAdsManager* first = MobileAdsManager::Instance();
  game().Open(kBootScene);
  EXPECT_THAT(FindComponents<MobileAdsManager>(), ElementsAre(first));
}

TEST_F(MobileAdsTest, TheDateGateClosesOnTwoDays) {
  // The closed days are 9 and 10 August 2019. The days on either side and the same day a year
  // later are open.
  for (const auto& [date, ready] : {std::pair{DateTime{2019, 8, 8}, 4},
                                    {{2019, 8, 9}, 0},
                                    {{2019, 8, 10}, 0},
                                    {{2019, 8, 11}, 4},
                                    {{2020, 8, 9}, 4}}) {
    Launch({});
    // Set before the ads start, so that their start already sees the date.
    game().os().SetLocalTime(date);
    StartAds(game());
    ads().ShowBannerAds(BannerAnchor::kLowerCenter);
    EXPECT_EQ(ReadyCount(), ready) << date.year << " " << date.day;
    // On a closed day not even the house banner stands in.
    EXPECT_EQ(BannerOnScreen(), ready ? "network" : "");
  }
}

TEST_F(MobileAdsTest, TheHouseBannerStandsInUntilTheNetworksHasLoaded) {
  Start();
  EXPECT_EQ(BannerOnScreen(), "") << "the first banner loads unwanted";
  ads().ShowBannerAds(BannerAnchor::kUpperCenter);
  EXPECT_EQ(BannerOnScreen(), "house");
  EXPECT_EQ(ads().BannerState(), WantedBanner::kTop);
  game().Advance(1);
  EXPECT_EQ(BannerOnScreen(), "network");
  EXPECT_GT(FindObject("Banner(Clone)")->Position().y, 0);

  Start();
  ads().ShowBannerAds(BannerAnchor::kUpperCenter);
  // Withdrawn before any time has passed, so the banner that finishes loading later must stay
  // hidden.
  ads().HideBannerAds();
  game().Advance(1);
  EXPECT_EQ(BannerOnScreen(), "") << "hidden while it was loading";

  Start(R"({"ads.mode": "no_fill"})");
  ads().ShowBannerAds(BannerAnchor::kLowerCenter);
  game().Advance(1);
  EXPECT_EQ(BannerOnScreen(), "house");
  EXPECT_EQ(ReadyCount(), 0);
}

TEST_F(MobileAdsTest, AWaitingInterstitialIsReplacedOnlyWhenStale) {
  Start();
  game().Advance(590);
  ads().RequestInterstitial();
  // The message marks a request that is turned down, as this one is after 590 seconds. The count
  // stays at 1 to the end of the test because the two later requests go ahead.
  EXPECT_EQ(log.Count("Interstitial Is Loading"), 1);
  EXPECT_TRUE(ads().IsInterstitialReady());
  // Makes 600 seconds in all, at which the waiting ad is given up. None is ready until its
  // successor has loaded.
  game().Advance(10);
  ads().RequestInterstitial();
  EXPECT_FALSE(ads().IsInterstitialReady());
  game().Advance(1);
  EXPECT_TRUE(ads().IsInterstitialReady());

  Start(R"({"ads.mode": "no_fill"})");
  ads().RequestInterstitial();
  EXPECT_EQ(log.Count("Interstitial Is Loading"), 1) << "a failed load may be repeated at once";
}

TEST_F(MobileAdsTest, AnInterstitialBlocksTheGameAndReportsItsCloseOnce) {
  Screen& screen = Start();
  AddButton(BuildUiRoot(), "Under", {}, {0, 330}, [this] { heard.push_back("tap"); });
  // Added ahead of the screen's own handler and so noted first. It records the number of requests
  // so far: one at the start and one for the successor.
  ads().InterstitialClosed.Add(screen,
                               [this] { heard.push_back(std::to_string(log.Count("RequestInterstitial"))); });
  screen.ShowInterstitial();
  // The tap lands on the ad and not on the button beneath, so nothing is noted.
  ASSERT_TRUE(game().TapNamed("Under"));
  game().Advance(10);
  EXPECT_THAT(heard, IsEmpty());
  // Closes the ad without reaching the screen, which would otherwise have noted "back key".
  game().PressBack();
  game().Advance(1);
  EXPECT_THAT(heard, ElementsAre("2", "closed")) << "the next load begins before the event";
  EXPECT_TRUE(ads().IsInterstitialReady());
  ASSERT_TRUE(game().TapNamed("Under"));
  EXPECT_EQ(heard.back(), "tap");
}

TEST_F(MobileAdsTest, OnlyAVideoWatchedToItsEndIsRewarded) {
  Screen& screen = Start();
  for (const auto show : {&Screen::ShowRewarded, &Screen::ShowVideo}) {
    for (const auto end : {WatchTestAd, SkipTestAd}) {
      (screen.*show)();
      game().Advance(2);
      ASSERT_TRUE(end(game()));
      game().Advance(1);
      // One second after the close the used ad has been replaced, whether it was watched or
      // skipped.
      EXPECT_EQ(ReadyCount(), 4);
    }
  }
  EXPECT_THAT(heard, ElementsAre("reward", "no reward", "completed", "skipped"));
}

TEST_F(MobileAdsTest, AnAdThatFailsToShowEndsLikeACloseAndTheNextOneLoads) {
  Screen& screen = Start(R"({"ads.mode": "fail_to_show"})");
  for (const auto show : {&Screen::ShowInterstitial, &Screen::ShowRewarded, &Screen::ShowVideo}) {
    (screen.*show)();
    game().Advance(1);
  }
  // Each kind keeps its usual way of reporting: a failed interstitial counts as closed, a failed
  // rewarded ad as closed without a reward.
  EXPECT_THAT(heard, ElementsAre("closed", "no reward", "failed"));
  EXPECT_EQ(ReadyCount(), 4);
}

TEST_F(MobileAdsTest, AScreenThatHasGoneHearsNothing) {
  Start();
  Resources::Get().AddScene("Next", [] {});
  for (const auto show : {&Screen::ShowInterstitial, &Screen::ShowRewarded, &Screen::ShowVideo}) {
    (NewObject("Screen").Add<Screen>(heard).*show)();
    // Removes the screen while its ad is still up, so the ad ends with nobody left to tell.
    game().Open("Next");
    ASSERT_TRUE(WatchTestAd(game()));
    game().Advance(1);
  }
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(log.Count("LoadRewardedAd"), 2) << "the used placement is loaded again all the same";
}

TEST_F(MobileAdsTest, OffersGoToTheNetworksThatAreReady) {
  using enum RewardNetwork;
  const std::vector<std::pair<const char*, std::set<RewardNetwork>>> cases{
      {"{}", {kGoogle, kVideo}},
      {R"({"ads.video_mode": "no_fill"})", {kGoogle}},
      {R"({"ads.google_mode": "no_fill"})", {kVideo}},
      {R"({"ads.mode": "no_fill"})", {kNone}}};
  for (const auto& [settings, expected] : cases) {
    Start(settings);
    std::set<RewardNetwork> chosen;
    // With both networks ready, twenty even draws miss one of them about once in 500,000 runs.
    for (int offer = 0; offer < 20; ++offer) chosen.insert(ads().ChooseRewardNetwork());
    EXPECT_EQ(chosen, expected) << settings;
  }
}

}  // namespace
}  // namespace orbly
