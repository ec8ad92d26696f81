/*
 * Plays levels up to the point where help is offered for an advertisement or for coins, and checks
 * what the player ends up with. Tables pair the way to each panel with a test of whether its gift
 * arrived, so that one loop takes them all through the same course. Such a loop relaunches the
 * game and calls SetUp in each round, which keeps coins, boosters and listeners of one round out
 * of the next. Where both ad networks are ready, Toss fixes which one is drawn, and the log tells
 * which one really showed the ad.
 */
#include "screens/level/level_offers.h"

#include <functional>

#include "model/constants.h"
#include "platform/base/random.h"
#include "platform/scene/resources.h"
#include "support/ads.h"
#include "support/play_test.h"

namespace orbly {
namespace {

constexpr Vec2 kStraightUp{0, 100};
// A row that the tests' single shots do not clear, so a level on it ends by running out of shots
// or time and not by a win.
constexpr const char* kStoneBoard = "31 31 31 31 31 31 31 31 31 31 31";

// Which network an offer's draw sends it to while both have an ad ready.
enum class Network { kGoogle, kVideo };

// Declared ahead because the callbacks of Offer take the fixture, while the fixture in turn holds
// a list of offers.
class LevelOffersTest;

// One rewarded offer of a level: the way to its panel, the button that starts the advertisement, and whether
// the player has what it offers.
struct Offer {
  const char* name;
  const char* panel;
  const char* button;
  std::function<void(LevelOffersTest&)> open;
  std::function<bool(LevelOffersTest&)> granted;
};

class LevelOffersTest : public PlayTest {
 public:
  // Also called by hand after each Launch, since a new game needs its ads started and its coins
  // set again.
  void SetUp() override {
    StartAds(game());
    // An interstitial has been shown already, so that none comes before the lose panel.
    Commondata.isAdsShowed = true;
    data().setCoinCountNumber(100);
  }

  /// Makes the offer's coin toss go to `network`; both have an ad ready.
  static void Toss(Network network) {
    // Stands for the offer's own coin toss: 0 sends it to the video network, 1 to Google.
    const int draw = network == Network::kVideo ? 0 : 1;
    // Tries the seeds 1, 2, 3 and so on until one gives the wanted value as its first draw.
    std::uint64_t seed = 1;
    while (Random(seed).Below(2) != draw) ++seed;
    // A fresh generator with the seed found, since the search has used up that one's first draw.
    // Toss must come right before the offer's button is chosen: any other draw in between would
    // take the prepared value.
    Random::Get() = Random(seed);
  }

  // ASSERT in a helper only leaves the helper, so callers that must stop as well wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  void RunOutOfShots() {
    Start({.shots = 1, .grid = kStoneBoard});
    ShootAt(kStraightUp);
    ASSERT_TRUE(Shows("PanelMoreShots"));
  }

  void RunOutOfTime() {
    Start({.type = GameType::kTimed, .target = 3, .grid = kStoneBoard});
    FireAt(kStraightUp);
    ASSERT_TRUE(Shows("PanelMoreTime"));
  }

  /// The shots left, the loaded one included.
  static int ShotsInHand() { return Commondata.current_bull_number + (level().shooter() ? 1 : 0); }
  // The timed level starts with a target of 3, so a remainder above 15 is possible only after time
  // has been added.
  static bool HasMoreTime() { return Commondata.current_target_quliity - Commondata.current_game_time > 15; }

  void OpenShop(const char* button) {
    Start({.grid = kStoneBoard});
    ASSERT_TRUE(game().TapNamed(button));
    // Turned into a string because comparing two char pointers would compare addresses and not the
    // text.
    ASSERT_TRUE(Shows(std::string(button) == "ButtonClean" ? "PanelClean" : "PanelColor", 1));
  }

  /// Shows the ad of `offer` through `network`, and ends it.
  void Watch(const Offer& offer, Network network, bool to_the_end) {
    offer.open(*this);
    ASSERT_TRUE(Shows(offer.panel, 1));
    // Each network logs a text of its own when its ad closes. Exactly one more of the expected
    // text proves that the toss went the right way.
    const char* closed = network == Network::kGoogle ? "Rewarded ad closed." : "Show Complete: ";
    const int closes = log.Count(closed);
    // Tossed only after the level and its panel are up, so that nothing drawn on the way there can
    // use up the prepared value.
    Toss(network);
    Choose(offer.button);
    ASSERT_TRUE(IsTestAdUp());
    ASSERT_TRUE(to_the_end ? WatchTestAd(game()) : SkipTestAd(game()));
    ASSERT_FALSE(IsTestAdUp());
    game().Advance(1);
    ASSERT_EQ(log.Count(closed), closes + 1) << "the other network showed it";
  }

  // Member functions such as RunOutOfShots fit `open` as they are, because std::function calls
  // them on the fixture passed in. Five shots count as granted because none are left when that
  // panel appears. The replay is reached by closing the panel for more shots, and its gift is a
  // booster already loaded in the shooter.
  const std::vector<Offer> offers_{
      {"clean booster", "PanelClean", "PanelClean/ButtonCleanFree",
       [](LevelOffersTest& test) { test.OpenShop("ButtonClean"); },
       [](LevelOffersTest&) { return data().getNumCleanBull() == 1; }},
      {"colour booster", "PanelColor", "PanelColor/ButtonColorFree",
       [](LevelOffersTest& test) { test.OpenShop("ButtonColor"); },
       [](LevelOffersTest&) { return data().getNumClourBull() == 1; }},
      {"more shots", "PanelMoreShots", "PanelMoreShots/BuyBubbleSet/ButtonVideo",
       &LevelOffersTest::RunOutOfShots, [](LevelOffersTest&) { return ShotsInHand() == 5; }},
      {"more time", "PanelMoreTime", "PanelMoreTime/BuyTimeSet/ButtonVideo", &LevelOffersTest::RunOutOfTime,
       [](LevelOffersTest&) { return HasMoreTime(); }},
      {"replay with a gift", "PanelLose", "PanelLose/ButtonVideo",
       [](LevelOffersTest& test) {
         test.RunOutOfShots();
         test.Choose("PanelMoreShots/ButtonClose");
       },
       [](LevelOffersTest& test) {
         test.WaitForTurn();
         // Null while nothing is loaded, which counts as not granted.
         const Bubble* shooter = level().shooter();
         return shooter && shooter->type == BubbleKind::CleanBooster;
       }},
  };
};

TEST_F(LevelOffersTest, EachOfferIsGrantedOnlyForAnAdvertisementWatchedToItsEnd) {
  for (const Offer& offer : offers_) {
    for (const Network network : {Network::kGoogle, Network::kVideo}) {
      // Five offers, two networks and two endings make twenty rounds.
      for (const bool to_the_end : {true, false}) {
        SCOPED_TRACE(::testing::Message()
                     << offer.name << (network == Network::kGoogle ? ", Google" : ", video")
                     << (to_the_end ? ", watched" : ", skipped"));
        Launch({});
        SetUp();
        const int coins = data().getCoinCountNumber();
        ASSERT_NO_FATAL_FAILURE(Watch(offer, network, to_the_end));
        EXPECT_EQ(offer.granted(*this), to_the_end);
        EXPECT_EQ(GameDriver::FindShown(offer.panel) == nullptr, to_the_end) << "the panel closes on a grant";
        // The offer is paid for by watching, so the coins stay the same in either case.
        EXPECT_EQ(data().getCoinCountNumber(), coins);
        // A grant resumes the level. After a skipped ad the panel is still open and the game stays
        // paused under it.
        EXPECT_EQ(Commondata.game_is_pause, !to_the_end);
      }
    }
  }
}

TEST_F(LevelOffersTest, ASkippedVideoLeavesNothingForALaterOneToGrant) {
  RunOutOfShots();
  Toss(Network::kVideo);
  Choose("PanelMoreShots/BuyBubbleSet/ButtonVideo");
  ASSERT_TRUE(SkipTestAd(game()));
  // Buying gives the level five shots to go on with, and the one fired below leaves four.
  Choose("PanelMoreShots/BuyBubbleSet/ButtonBuy");
  WaitForTurn();
  ShootAt(kStraightUp);
  ASSERT_EQ(ShotsInHand(), 4);

  ASSERT_TRUE(game().TapNamed("ButtonClean"));
  ASSERT_TRUE(Shows("PanelClean", 1));
  // Sends the second offer to the same network as the skipped one. If the first listener were
  // still waiting there, this completion would add shots as well.
  Toss(Network::kVideo);
  Choose("PanelClean/ButtonCleanFree");
  ASSERT_TRUE(WatchTestAd(game()));
  game().Advance(1);
  EXPECT_EQ(data().getNumCleanBull(), 1);
  EXPECT_EQ(ShotsInHand(), 4) << "the skipped offer of more shots is not granted";
}

TEST_F(LevelOffersTest, AVideoThatFailsToShowGrantsNothingAndLeavesTheOfferOpen) {
  // Google has nothing to show, so the offer must go to the video network and no toss is needed.
  Launch({.settings = R"({"ads.video_mode": "fail_to_show", "ads.google_mode": "no_fill"})"});
  SetUp();
  RunOutOfShots();
  Choose("PanelMoreShots/BuyBubbleSet/ButtonVideo");
  EXPECT_FALSE(IsTestAdUp());
  game().Advance(1);
  EXPECT_TRUE(GameDriver::FindShown("PanelMoreShots"));
  EXPECT_EQ(ShotsInHand(), 0);
  Choose("PanelMoreShots/ButtonClose");
  EXPECT_TRUE(Shows("PanelLose"));
}

TEST_F(LevelOffersTest, AnInterstitialThatFailsToShowStillLeadsOn) {
  Launch({.settings = R"({"ads.google_mode": "fail_to_show"})"});
  SetUp();
  // Undoes what SetUp set, so that an interstitial is due before the lose panel.
  Commondata.isAdsShowed = false;
  RunOutOfShots();
  Choose("PanelMoreShots/ButtonClose");
  EXPECT_TRUE(Shows("PanelLose"));
  EXPECT_TRUE(Commondata.isAdsShowed) << "an interstitial was tried";

  // Reset once more, so that one is due on the way out of the won level too. Its failure must not
  // keep the player from the menu.
  Commondata.isAdsShowed = false;
  Start({.grid = "- - - - 1 1 1"});
  Win();
  Choose("PanelWin/ButtonNext");
  game().Step(3);
  EXPECT_FALSE(IsTestAdUp());
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene");
}

TEST_F(LevelOffersTest, CoinsBuyEachOfferOnlyWhenTheySuffice) {
  struct Purchase {
    const char* name;
    std::function<void(LevelOffersTest&)> open;
    int price;
    const char* buy;
    const char* refuse;  ///< Stands in place of `buy` when the coins do not suffice.
    std::function<bool()> bought;
  };
  // The boosters have a separate button for refusal. More shots and more time use the same button
  // either way, so only the coins decide what it does.
  const Purchase purchases[] = {
      {"clean booster", [](LevelOffersTest& test) { test.OpenShop("ButtonClean"); }, 20,
       "PanelClean/ButtonCleanBuy", "PanelClean/ButtonCleanNo", [] { return data().getNumCleanBull() == 1; }},
      {"colour booster", [](LevelOffersTest& test) { test.OpenShop("ButtonColor"); }, 20,
       "PanelColor/ButtonColorBuy", "PanelColor/ButtonColorNo", [] { return data().getNumClourBull() == 1; }},
      {"more shots", &LevelOffersTest::RunOutOfShots, 50, "PanelMoreShots/BuyBubbleSet/ButtonBuy",
       "PanelMoreShots/BuyBubbleSet/ButtonBuy", [] { return ShotsInHand() == 5; }},
      {"more time", &LevelOffersTest::RunOutOfTime, 50, "PanelMoreTime/BuyTimeSet/ButtonBuy",
       "PanelMoreTime/BuyTimeSet/ButtonBuy", [] { return HasMoreTime(); }},
  };
  for (const Purchase& purchase : purchases) {
    for (const bool enough : {true, false}) {
      SCOPED_TRACE(::testing::Message() << purchase.name << (enough ? ", enough coins" : ", too few"));
      Launch({});
      SetUp();
      // Tests the exact boundary: 20 against 19 coins for a booster, 50 against 49 for shots or
      // time.
      const int coins = purchase.price - (enough ? 0 : 1);
      data().setCoinCountNumber(coins);
      ASSERT_NO_FATAL_FAILURE(purchase.open(*this));
      Choose(enough ? purchase.buy : purchase.refuse);
      EXPECT_EQ(purchase.bought(), enough);
      // The exact price leaves nothing, and a refusal takes nothing.
      EXPECT_EQ(data().getCoinCountNumber(), enough ? 0 : coins);
      // Tells more shots and more time from the boosters by price alone, which works only as long
      // as the two prices differ.
      const bool continues = purchase.price == G::price_bubbles;
      if (continues && !enough) {
        EXPECT_TRUE(GameDriver::FindShown("PanelNoCoin"));
        EXPECT_TRUE(Shows("PanelLose", 2.5f)) << "the level is lost";
      }
    }
  }
}

}  // namespace
}  // namespace orbly
