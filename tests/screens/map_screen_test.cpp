/*
 * Opens the chapter maps, presses their buttons and checks the panels, the coins and hearts, the
 * adverts and the scene that follows. Tests mostly open a map with OpenMap, press with Tap and
 * read the result with Shown or from the game data; some call the menu directly for cases that the
 * buttons on screen do not offer. Level progress is set before OpenMap, because the map is
 * expected to show it when it comes up. Tests share the global Commondata flags with the screens,
 * setting them to arrange a case and reading them to see whether a panel holds the map.
 */
#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/scene_names.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "screens/map/main_menu.h"
#include "screens/map/mainmenu_top_number.h"
#include "screens/map/ui_select_scene.h"
#include "services/mobile_ads_manager.h"
#include "support/ads.h"
#include "support/game_test.h"

namespace orbly {
namespace {

// The prefix of the store page's address, to which the game adds its own id. Tests of the rate
// prompt launch with it, since no prompt comes without a store page.
constexpr const char* kStoreApp = R"({"links.store_app_prefix": "store://details?id="})";

class MapScreenTest : public GameTest {
 protected:
  static GameDataManager& data() { return *GameDataManager::Instance(); }
  // Needs an open map, and finds its menu afresh on each call, so no test holds on to the menu of
  // a map that has been replaced.
  static MainMenu& menu() { return *MainMenu::Find(); }
  void OpenMap(const Chapter& chapter = kChapters[0]) {
    game().Open(chapter.scene);
    game().Advance(0.5f);
  }
  // Presses and then lets the game run for 0.6 s, so that the checks after it see a panel that has
  // finished opening or closing. A failed assertion here leaves only this helper: the test itself
  // goes on.
  void Tap(std::string_view path) {
    ASSERT_TRUE(game().TapNamed(path)) << path;
    game().Advance(0.6f);
  }
  static bool Shown(std::string_view path) { return GameDriver::FindShown(path) != nullptr; }
  static UISelectScene& selection() { return *FindComponent<UISelectScene>(); }
  // Chapters are numbered from 1 and the arrays from 0, here and in Stars.
  static bool Locked(int chapter) { return selection().SceneLock[chapter - 1]->IsActive(); }
  static std::string Stars(int chapter) { return selection().SceneStars[chapter - 1]->text; }
  static std::string TopBarText(std::string_view path) {
    return FindObject("TopBar")->FindChild(path)->GetInChildren<Label>()->text;
  }
};

TEST_F(MapScreenTest, TheTopBarShowsCoinsHeartsAndTheRefillCountdown) {
  OpenMap();
  // A new player starts with 100 coins and five hearts, and the sums in the tests below build on
  // both.
  EXPECT_EQ(TopBarText("Coins/CoinPill"), "100");
  EXPECT_EQ(TopBarText("Hearts/HeartTime"), "00:00");
  EXPECT_FALSE(Shown("ButtonAddHeart")) << "the hearts are full";
  EXPECT_TRUE(Shown("Heart5"));

  // Five hearts less two leaves three: Heart3 stays lit and Heart4 goes out.
  data().AddHeartNumber(-2);
  data().AddCoinNumber(40);
  game().Advance(0.25f);
  EXPECT_EQ(TopBarText("Coins/CoinPill"), "140");
  EXPECT_TRUE(Shown("Heart3"));
  EXPECT_FALSE(Shown("Heart4"));
  EXPECT_TRUE(Shown("ButtonAddHeart"));
  // The countdown runs until all hearts are back, so two missing hearts at ten minutes each read
  // 20:00.
  EXPECT_EQ(TopBarText("Hearts/HeartTime"), "20:00");
  // 20:00 less 10:05 leaves about 09:55, and the ten minutes that have passed give one heart back.
  // Only "09:5" is compared below, because the game's own steps take a little time as well.
  game().os().JumpClock(10 * 60 + 5);
  game().Advance(0.25f);
  EXPECT_TRUE(Shown("Heart4")) << "a heart came back";
  EXPECT_EQ(TopBarText("Hearts/HeartTime").substr(0, 4), "09:5");
}

TEST_F(MapScreenTest, TheCountdownReadsMinutesBelowAnHourAndHoursBelowADay) {
  // Below 3600 seconds the parts are minutes and seconds, so 65 reads 01:05. From there on they
  // are hours and minutes, so 86399, one second short of a day, reads 23:59 and its last 59
  // seconds are dropped.
  const std::pair<int, const char*> cases[] = {
      {57 * 60, "57:00"}, {65, "01:05"}, {9, "00:09"}, {3600, "01:00"}, {86399, "23:59"}};
  for (const auto& [seconds, shown] : cases) {
    std::string first = "ab", second = "cd";
    mainmenuTopNUmber::FormatCountdown(seconds, first, second);
    EXPECT_EQ(first + ":" + second, shown) << seconds;
  }
  // A full day and a negative time are the first values outside the range on either side. The
  // made-up texts show that neither part is written.
  for (const int seconds : {86400, -1}) {
    std::string first = "ab", second = "cd";
    mainmenuTopNUmber::FormatCountdown(seconds, first, second);
    EXPECT_EQ(first + ":" + second, "ab:cd") << "a clock change leaves the label as it was";
  }
}

TEST_F(MapScreenTest, AHeartIsBoughtForItsCoinsButNeverBeyondFive) {
  data().AddHeartNumber(-1);
  // This makes 150 coins, and the heart costs 100, which leaves the 50 checked below.
  data().AddCoinNumber(50);
  OpenMap();
  Tap("ButtonAddHeart");
  ASSERT_TRUE(Shown("PanelGetLives/EnoughLivesCoin"));
  EXPECT_TRUE(Commondata.UI_panel_show == false);
  Tap("PanelGetLives/EnoughLivesCoin/ButtonBuy");
  EXPECT_EQ(data().getHeartNumber(), 5);
  EXPECT_EQ(data().getCoinCountNumber(), 50);
  EXPECT_EQ(game().audio().TimesPlayed("BuyHeartSound"), 1);
  EXPECT_TRUE(Shown("PanelGetLives/NoLivesCoin")) << "the hearts are full";
  EXPECT_FALSE(Shown("PanelGetLives/EnoughLivesCoin"));

  data().AddCoinNumber(100);
  // Called directly, because the panel hides its buy button when the hearts are full. With 150
  // coins the price is no obstacle, so only the limit of five can refuse the sale.
  menu().buyHeart();
  EXPECT_EQ(data().getCoinCountNumber(), 150) << "a sixth heart is not sold";
  EXPECT_EQ(game().audio().TimesPlayed("BuyHeartSound"), 1);

  data().AddHeartNumber(-1);
  // One coin short of the price, with room for a heart, so only the coins can refuse the sale.
  data().setCoinCountNumber(99);
  menu().buyHeart();
  EXPECT_EQ(data().getHeartNumber(), 4) << "too few coins";
  EXPECT_EQ(data().getCoinCountNumber(), 99);
  Tap("PanelGetLives/ButtonClose");
  EXPECT_FALSE(Shown("PanelGetLives"));
  EXPECT_FALSE(Shown("PanelBG"));
}

TEST_F(MapScreenTest, TheNoHeartsPanelLeadsToTheHeartsPanel) {
  OpenMap();
  // The panel and the dim behind it are switched on by hand, so that the hearts can stay at five.
  // The dim has to remain when one panel gives way to the other.
  menu().planbg->SetActive(true);
  menu().NoLivesPanel->SetActive(true);
  Tap("PanelNoLives/ButtonHearts");
  EXPECT_FALSE(Shown("PanelNoLives"));
  EXPECT_TRUE(Shown("PanelGetLives/NoLivesCoin")) << "at five hearts";
  EXPECT_TRUE(Shown("PanelBG"));
}

TEST_F(MapScreenTest, AWatchedVideoPaysItsCoinsOnceAndASkippedOneNothing) {
  // Each setting leaves one of the two advert sources without an advert, so the other has to serve
  // it and both ways of paying are covered.
  for (const char* network : {R"({"ads.google_mode": "no_fill"})", R"({"ads.video_mode": "no_fill"})"}) {
    SCOPED_TRACE(network);
    // The new launch puts the coins back to 100, so each pass expects 120 after one reward of 20.
    Launch({.settings = network});
    StartAds(game());
    OpenMap();
    Tap("ButtonVideo");
    ASSERT_TRUE(Shown("PanelWatchTv"));
    Tap("PanelWatchTv/ButtonWatch");
    ASSERT_TRUE(WatchTestAd(game()));
    game().Advance(0.5f);
    EXPECT_EQ(data().getCoinCountNumber(), 120);
    EXPECT_FALSE(Shown("PanelWatchTv"));

    game().Advance(3);
    Tap("ButtonVideo");
    Tap("PanelWatchTv/ButtonWatch");
    // Adverts differ in how they are left early. If there is something to skip, whatever is still
    // up afterwards is seen through; if not, the advert is closed by its button after a moment.
    // Either check also holds when no advert is up any more.
    if (SkipTestAd(game())) {
      ASSERT_TRUE(WatchTestAd(game()) || !IsTestAdUp());
    } else {
      game().Advance(0.1f);
      ASSERT_TRUE(game().TapNamed("CloseAd") || !IsTestAdUp());
    }
    game().Advance(0.5f);
    EXPECT_EQ(data().getCoinCountNumber(), 120);
    EXPECT_TRUE(Shown("PanelWatchTv")) << "the offer stays open";
  }
}

// A video that cannot show still pays; a rewarded ad that cannot show ends like a close without its reward.
TEST_F(MapScreenTest, AVideoThatFailsToShowPaysItsCoinsAndARewardedAdNothing) {
  // The number is the coins expected afterwards: 120 is the starting 100 with the reward of 20,
  // and 100 means that nothing was paid.
  const std::pair<const char*, int> failures[] = {
      {R"({"ads.google_mode": "no_fill", "ads.video_mode": "fail_to_show"})", 120},
      {R"({"ads.google_mode": "fail_to_show", "ads.video_mode": "no_fill"})", 100}};
  for (const auto& [settings, coins] : failures) {
    SCOPED_TRACE(settings);
    Launch({.settings = settings});
    StartAds(game());
    OpenMap();
    Tap("ButtonVideo");
    Tap("PanelWatchTv/ButtonWatch");
    game().Advance(0.5f);
    EXPECT_TRUE(log.Contains("failed to show"));
    EXPECT_FALSE(IsTestAdUp());
    EXPECT_EQ(data().getCoinCountNumber(), coins);
    EXPECT_EQ(Shown("PanelWatchTv"), coins == 100) << "only a paid offer closes";
    // The unpaid offer is still open and must be closed first, so that the next press of
    // ButtonVideo really opens the panel.
    if (Shown("PanelWatchTv")) Tap("PanelWatchTv/ButtonClose");
    Tap("ButtonVideo");
    EXPECT_TRUE(Shown("PanelWatchTv")) << "the map still answers";
  }
}

TEST_F(MapScreenTest, TheBottomBannerGoesWithThePauseAndWithThePlayPanelsWayIntoTheLevel) {
  StartAds(game());
  OpenMap();
  MobileAdsManager& ads = *MobileAdsManager::Instance();
  EXPECT_EQ(ads.BannerState(), WantedBanner::kBottom);
  EXPECT_EQ(game().audio().TimesPlayed("map"), 1);
  // The pause must take the banner away, and the return must bring the same one back without the
  // map being opened again.
  game().engine().NotifyPause(true);
  EXPECT_EQ(ads.BannerState(), WantedBanner::kNone);
  game().engine().NotifyPause(false);
  EXPECT_EQ(ads.BannerState(), WantedBanner::kBottom);

  menu().StartGame();
  game().Step(2);
  EXPECT_EQ(ActiveSceneName(), kPlayScene);
}

TEST_F(MapScreenTest, WithoutAdvertisingTheVideoPanelOnlyClicks) {
  // StartAds is not called here, so there is no advert to show: the coins stay at 100 and the
  // offer stays open.
  OpenMap();
  Tap("ButtonVideo");
  Tap("PanelWatchTv/ButtonWatch");
  EXPECT_EQ(data().getCoinCountNumber(), 100);
  EXPECT_TRUE(Shown("PanelWatchTv"));
  Tap("PanelWatchTv/ButtonClose");
  EXPECT_FALSE(Shown("WatchTvPanel"));
}

TEST_F(MapScreenTest, TheRatePromptComesOnceForEachTenthLevelButNeverOnTheFirstMap) {
  Launch({.settings = kStoreApp});
  data().setLevelNumber(20);
  Commondata.game_win_or_lose = true;
  OpenMap();
  EXPECT_FALSE(Shown("PanelRate")) << "the first map of a run";
  // The first map after the launch used up the exception for a first map, so the same level 20 now
  // brings the prompt.
  OpenMap();
  ASSERT_TRUE(Shown("PanelRate"));
  EXPECT_TRUE(Commondata.rate_is_loading);
  // The level is noted as soon as the prompt appears, before any answer. That is why opening the
  // map again at level 20 stays quiet after ButtonLater.
  EXPECT_EQ(data().GetRateLevel(), 20);
  Tap("PanelRate/ButtonLater");
  EXPECT_FALSE(Shown("PanelRate"));
  EXPECT_FALSE(Shown("PanelBG"));
  OpenMap();
  EXPECT_FALSE(Shown("PanelRate")) << "at the same level";
  EXPECT_FALSE(Commondata.rate_is_loading);

  data().setLevelNumber(30);
  OpenMap();
  ASSERT_TRUE(Shown("PanelRate"));
  Tap("PanelRate/ButtonRate");
  EXPECT_EQ(game().os().opened_urls.back(), "store://details?id=games.orbly.pop");
  // The saved answer ends the prompts for good: level 40 would be due for one, but none comes.
  EXPECT_EQ(Prefs::Get().GetInt("rate"), 1);
  EXPECT_FALSE(Shown("PanelRate"));
  data().setLevelNumber(40);
  OpenMap();
  EXPECT_FALSE(Shown("PanelRate")) << "the player has rated";

  Launch({});
  data().setLevelNumber(20);
  // With rate_is_first_loading already true the first map is no exception, so only the lack of a
  // store page can hold the prompt back.
  Commondata.rate_is_first_loading = Commondata.game_win_or_lose = true;
  OpenMap();
  EXPECT_FALSE(Shown("PanelRate")) << "without a store page there is nothing to rate";
}

TEST_F(MapScreenTest, ClosingTheRatePromptOpensThePlayPanelThatItHeldUp) {
  Launch({.settings = kStoreApp});
  data().setLevelNumber(10);
  Commondata.game_win_or_lose = Commondata.rate_is_first_loading = true;
  OpenMap();
  ASSERT_NE(menu().PlayPanel(), nullptr);
  // Kept to show below that closing the prompt brings up this same panel and does not make
  // another.
  SceneObject& play_panel = *menu().PlayPanel();
  ASSERT_FALSE(play_panel.IsActive());
  ASSERT_TRUE(Shown("PanelRate"));
  // These flags are set after the map has opened, so it is the press of ButtonLater that acts on
  // them. It clears rate_can_loading again, so the request is used once.
  Commondata.isNext = Commondata.rate_can_loading = true;
  Tap("PanelRate/ButtonLater");
  EXPECT_EQ(menu().PlayPanel(), &play_panel);
  EXPECT_TRUE(play_panel.IsActive());
  EXPECT_TRUE(Shown("PlayPanelBG")) << "the play panel's own dim, which closes with it";
  EXPECT_FALSE(Shown("PanelBG"));
  EXPECT_TRUE(Commondata.UI_panel_show);
  EXPECT_FALSE(Commondata.rate_can_loading);
}

TEST_F(MapScreenTest, TheChapterSelectionOpensOnlyTheChaptersReached) {
  // Level 104 is one short of the end of the first chapter, so the second stays locked. The 3 and
  // 2 stars add up to the 5 shown.
  data().setLevelNumber(104);
  data().setLevelStar(1, 3);
  data().setLevelStar(104, 2);
  OpenMap();
  Tap("ButtonChapters");
  ASSERT_TRUE(Shown("PanelSelectScene"));
  EXPECT_TRUE(Commondata.UI_panel_show);
  EXPECT_FALSE(Locked(1));
  EXPECT_TRUE(Locked(2));
  EXPECT_EQ(Stars(1), "5");
  // A locked chapter's button may be pressed, but it must leave the scene as it is.
  Tap("PanelSelectScene/ButtonChapter2");
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene");
  Tap("PanelSelectScene/ButtonChapter1");
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene") << "the chapter shown is not loaded again";
  EXPECT_TRUE(Shown("PanelSelectScene"));
  Tap("PanelSelectScene/ButtonClose");
  EXPECT_FALSE(Commondata.UI_panel_show);

  data().setLevelNumber(105);
  // Level 105 still belongs to the first chapter: its star raises that sum from 5 to 6, and the
  // second chapter, now open, stays at 0.
  data().setLevelStar(105, 1);
  OpenMap();
  Tap("ButtonChapters");
  EXPECT_FALSE(Locked(2));
  EXPECT_TRUE(Locked(3));
  EXPECT_EQ(Stars(1), "6");
  EXPECT_EQ(Stars(2), "0");
  Tap("PanelSelectScene/ButtonChapter2");
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene2");
}

TEST_F(MapScreenTest, TheMapLeadsBackToTheTitleAndOnToThePetRoom) {
  OpenMap();
  Tap("ButtonHome");
  EXPECT_EQ(ActiveSceneName(), kTitleScene);
  OpenMap();
  // The back key must lead to the same place as ButtonHome.
  game().PressBack();
  game().Advance(0.2f);
  EXPECT_EQ(ActiveSceneName(), kTitleScene);
  // An empty scene stands in if none is registered under this name, so that the button has
  // somewhere to lead.
  if (!Resources::Get().FindScene(kPetRoomScene)) Resources::Get().AddScene(kPetRoomScene, [] {});
  OpenMap();
  Tap("ButtonPetRoom");
  EXPECT_EQ(ActiveSceneName(), kPetRoomScene);
}

TEST_F(MapScreenTest, TheExitRestoreAndCompletionPanelsOpenAndClose) {
  OpenMap();
  // Called through the RecoverHost interface, which is all that the caller of this panel needs to
  // know of the menu.
  static_cast<RecoverHost&>(menu()).ShowRecoverPanel();
  game().Advance(0.5f);
  ASSERT_TRUE(Shown("PanelRecover"));
  EXPECT_TRUE(Commondata.UI_panel_show);
  Tap("PanelRecover/ButtonKeep");
  EXPECT_FALSE(Shown("PanelRecover"));
  EXPECT_FALSE(Commondata.UI_panel_show);

  menu().ShowCompleteLevel();
  game().Advance(0.5f);
  ASSERT_TRUE(Shown("PanelComplete"));
  EXPECT_TRUE(Commondata.UI_panel_show);
  Tap("PanelComplete/ButtonOk");
  EXPECT_FALSE(Shown("planComplete"));
  EXPECT_FALSE(Commondata.UI_panel_show);

  Tap("ButtonExit");
  ASSERT_TRUE(Shown("PanelExit"));
  Tap("PanelExit/ButtonStay");
  EXPECT_FALSE(Shown("planexit"));
  Tap("ButtonExit");
  Tap("PanelExit/ButtonLeave");
  // Leaving only raises a request in the engine, so the test goes on and can read it.
  EXPECT_TRUE(game().engine().quit_requested());
}

// Two closings that the map's scene may bind to a panel's button; the game's own panels have buttons of
// their own.
TEST_F(MapScreenTest, APanelClosedPlainlyLeavesTheMapHeldAndOneClosedCompletelyFreesIt) {
  OpenMap();
  SceneObject& panel = *menu().SelectScenePanel;
  for (const bool completely : {false, true}) {
    SCOPED_TRACE(completely);
    panel.SetActive(true);
    // Set again on each pass, so both closings start from a held map and the flag afterwards is
    // their own doing: still true after Close_panel, false after Close_Complete.
    Commondata.UI_panel_show = true;
    if (completely) {
      menu().Close_Complete(panel);
    } else {
      menu().Close_panel(panel);
    }
    game().Advance(0.6f);
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(Commondata.UI_panel_show, !completely);
  }
}

}  // namespace
}  // namespace orbly
