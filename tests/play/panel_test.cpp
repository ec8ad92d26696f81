/*
 * Plays levels through their on-screen buttons and checks which panels come up, when play resumes,
 * and what happens to coins, hearts, settings and the active scene. A test puts a level up with
 * Start or Open, taps objects by name, and lets game time pass so that delayed changes can happen.
 * Results are read from the shown objects, from the shared Commondata, and from the saved data,
 * audio counts and shares that the test can reach. Tests that need special settings or a random
 * seed call Launch first, and those that show advertisements call StartAds before Start. Values to
 * be compared are taken before the action, since the same counters are read again afterwards.
 */
#include "platform/render/label.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/transition.h"
#include "screens/level/main_layer_manager.h"
#include "support/ads.h"
#include "support/play_test.h"

namespace orbly {
namespace {

constexpr Vec2 kStraightUp{0, 100};
// Three bubbles of code 1 in columns 4 to 6 of the top row and nothing else. The tests that call
// Win() start from this board.
constexpr const char* kOneShotBoard = "- - - - 1 1 1";
// Fills the eleven cells of the top row with code 31. A shot at it leaves the level unwon, which
// the tests that run out of shots rely on.
constexpr const char* kStoneBoard = "31 31 31 31 31 31 31 31 31 31 31";

class PanelTest : public PlayTest {
 protected:
  // Needs a loaded scene that holds a MainLayerManager, because front() of an empty result has no
  // element to refer to.
  static MainLayerManager& panels() { return *FindComponents<MainLayerManager>().front(); }

  // True when all three buttons are shown. A false result tells only that at least one is missing,
  // not which.
  static bool PlayButtonsShown() {
    for (const char* button : {"PauseButton", "Exchange", "DaoJU"}) {
      if (!GameDriver::FindShown(button)) return false;
    }
    return true;
  }
};

TEST_F(PanelTest, PlayingAgainFromTheWinPanelBringsBackThePlayButtons) {
  Start({.grid = kOneShotBoard});
  ASSERT_TRUE(PlayButtonsShown());
  Win();
  // The buttons are checked one by one, because PlayButtonsShown() would already be false with a
  // single one hidden.
  EXPECT_FALSE(GameDriver::FindShown("PauseButton"));
  EXPECT_FALSE(GameDriver::FindShown("Exchange"));
  EXPECT_FALSE(GameDriver::FindShown("DaoJU"));

  Choose("PanelWin/ButtonReplay");
  WaitForTurn();
  EXPECT_TRUE(PlayButtonsShown());
  EXPECT_FALSE(Commondata.game_is_pause);
}

TEST_F(PanelTest, BoostersAreOfferedFromTheFifthLevelAndTheSwapFromTheFirst) {
  // Levels 4 and 5 stand on either side of the limit for boosters. Level 1 shows that the swap is
  // there from the start.
  const std::pair<int, bool> levels[] = {{1, false}, {4, false}, {5, true}};
  for (const auto& [number, boosters] : levels) {
    SCOPED_TRACE(number);
    Launch({});
    // Open, not Start: the buttons come at their time whatever the intro or a tutorial does.
    Open({.grid = kStoneBoard, .number = number});
    game().Advance(1.9f);
    EXPECT_FALSE(GameDriver::FindShown("Exchange")) << "nothing but the pause button before 2 s";
    // Brings the time to 1.9 + 0.2 = 2.1 s, so the two checks lie just before and just after the 2
    // s mark.
    game().Advance(0.2f);
    EXPECT_TRUE(GameDriver::FindShown("Exchange"));
    EXPECT_EQ(GameDriver::FindShown("DaoJU") != nullptr, boosters);
  }
}

TEST_F(PanelTest, PlayResumesAFewTenthsOfASecondAfterThePauseCloses) {
  Start({.grid = kStoneBoard});
  ASSERT_TRUE(game().TapNamed("PauseButton"));
  EXPECT_TRUE(Commondata.game_is_pause);
  ASSERT_TRUE(GameDriver::FindShown("PanelPause"));
  FireAt(kStraightUp);
  EXPECT_FALSE(level().costCoin()) << "the board takes no touch under a panel";

  ASSERT_TRUE(game().TapNamed("PanelPause/ButtonContinue"));
  // The two steps bracket the delay: still paused at 0.2 s, running again at 0.2 + 0.15 = 0.35 s.
  // A change to the delay must stay between these or the test has to move with it.
  game().Advance(0.2f);
  EXPECT_TRUE(Commondata.game_is_pause);
  game().Advance(0.15f);
  EXPECT_FALSE(Commondata.game_is_pause);
  EXPECT_FALSE(GameDriver::FindShown("PanelPause"));
}

TEST_F(PanelTest, TheSettingsSwitchTheMusicAndTheSoundAndKeepThem) {
  Start({.grid = kStoneBoard});
  ASSERT_TRUE(game().TapNamed("PauseButton"));
  Choose("PanelPause/ButtonSettings");
  // Counted before the music goes off. The later check for tunes + 1 therefore proves two things:
  // switching off starts no tune, and switching on starts exactly one.
  const int tunes = game().audio().TimesPlayed("gamebgclip1");
  Choose("PanelSettings/MusicButton");
  EXPECT_EQ(Commondata.game_music, G::close);
  // Commondata holds the value in use and Prefs the stored one; both must change for the choice to
  // be kept.
  EXPECT_EQ(Prefs::Get().GetInt(G::music_name), G::close);
  Choose("PanelSettings/MusicButton");
  EXPECT_EQ(Commondata.game_music, G::open);
  EXPECT_EQ(game().audio().TimesPlayed("gamebgclip1"), tunes + 1);
  EXPECT_EQ(FindObject("game_bg")->children().size(), 1u) << "the background is replaced, not stacked";

  Choose("PanelSettings/SoundButton");
  EXPECT_EQ(Commondata.game_sound, G::close);
  EXPECT_EQ(Prefs::Get().GetInt(G::sound_name), G::close);
  // Taken after the sound is off, so the tap on ButtonContinue is the one under test. The count
  // must be above 0, or the equality below would also hold for a clip that is not played at all.
  const int clicks = game().audio().TimesPlayed("btn_click");
  ASSERT_GT(clicks, 0);
  Choose("PanelSettings/ButtonContinue");
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), clicks) << "no sound is heard once it is off";
  game().Advance(0.5f);
  EXPECT_FALSE(Commondata.game_is_pause);
}

TEST_F(PanelTest, ARestartWithoutHeartsOffersOnlyTheWayBack) {
  Start({.grid = kStoneBoard});
  // The hearts are emptied after Start, so that the restart meets the zero and not the first start
  // of the level.
  data().setHeartNumber(0);
  ASSERT_TRUE(game().TapNamed("PauseButton"));
  Choose("PanelPause/ButtonRestart");
  EXPECT_TRUE(GameDriver::FindShown("PanelNoLife"));
  EXPECT_FALSE(GameDriver::FindShown("PanelPause"));
  // One panel has taken the place of another, so the pause must last through the change.
  EXPECT_TRUE(Commondata.game_is_pause);
}

TEST_F(PanelTest, TheBackKeyAsksBeforeQuittingAndSaysWhetherTheHeartIsLost) {
  Start({.grid = kStoneBoard});
  game().PressBack();
  ASSERT_TRUE(GameDriver::FindShown("PanelQuit"));
  // Two prompts share the panel and exclude each other: quit_prompt2 before a shot has been fired,
  // quit_prompt after one.
  EXPECT_TRUE(GameDriver::FindShown("PanelQuit/quit_prompt2"));
  EXPECT_FALSE(GameDriver::FindShown("PanelQuit/quit_prompt"));
  Choose("PanelQuit/ButtonStay");
  game().Advance(0.5f);
  // The shot below needs play to be running again, since the board takes no touch while a panel
  // holds the pause.
  ASSERT_FALSE(Commondata.game_is_pause);

  ShootAt(kStraightUp);
  game().PressBack();
  EXPECT_TRUE(GameDriver::FindShown("PanelQuit/quit_prompt"));
  EXPECT_FALSE(GameDriver::FindShown("PanelQuit/quit_prompt2"));
  Choose("PanelQuit/ButtonQuit");
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene");
}

TEST_F(PanelTest, OnlyAWonLevelIsLeftThroughAnInterstitial) {
  StartAds(game());
  Start({.grid = kOneShotBoard});
  ASSERT_TRUE(game().TapNamed("PauseButton"));
  // The first round leaves the level unwon and must reach the map with no advertisement. The
  // second wins the same board, so the different outcome comes from the win.
  Choose("PanelPause/ButtonQuit");
  Choose("PanelQuit/ButtonQuit");
  EXPECT_FALSE(IsTestAdUp());
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene");

  Start({.grid = kOneShotBoard});
  Win();
  Choose("PanelWin/ButtonNext");
  ASSERT_TRUE(IsTestAdUp());
  EXPECT_EQ(ActiveSceneName(), "MainPlayScene") << "the map waits for the advertisement";
  ASSERT_TRUE(WatchTestAd(game()));
  // The scene changes after the advertisement has closed, so the game gets two more steps before
  // the scene is read again.
  game().Step(2);
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene");
  EXPECT_TRUE(Commondata.isNext);
}

TEST_F(PanelTest, LeavingALevelOpensTheChapterOfTheLevelAfterIt) {
  // The map belongs to the level that follows, so the cases sit on the chapter borders. Leaving
  // 104 leads to 105, still on the first map, while leaving 105 leads to 106 on the second; 407
  // and 408 part the fourth map from the fifth in the same way. The last level has no follower and
  // stays on the fifth.
  const std::pair<int, const char*> cases[] = {{104, "MainMenuScene"},
                                               {105, "MainMenuScene2"},
                                               {407, "MainMenuScene4"},
                                               {408, "MainMenuScene5"},
                                               {G::GameMaxLevel, "MainMenuScene5"}};
  for (const auto& [number, map] : cases) {
    SCOPED_TRACE(number);
    Launch({});
    Start({.grid = kStoneBoard, .number = number});
    ASSERT_TRUE(game().TapNamed("PauseButton"));
    Choose("PanelPause/ButtonQuit");
    Choose("PanelQuit/ButtonQuit");
    EXPECT_EQ(ActiveSceneName(), map);
    // Gives the map time to clear IsCompleteLevel and, after the last level, to raise
    // UI_panel_show.
    game().Advance(0.2f);
    EXPECT_FALSE(Commondata.IsCompleteLevel) << "the map takes the news of the last level";
    EXPECT_EQ(Commondata.UI_panel_show, number == G::GameMaxLevel) << "and shows its completion panel";
  }
}

TEST_F(PanelTest, ABoosterIsBoughtForTwentyCoinsAndLoadedOnlyWhenAskedFor) {
  Start({.grid = kStoneBoard});
  // One coin short of the price, so the panel must open without its buy button and closing it must
  // cost nothing.
  data().setCoinCountNumber(19);
  ASSERT_TRUE(game().TapNamed("ButtonColor"));
  ASSERT_TRUE(Shows("PanelColor", 1));
  EXPECT_FALSE(GameDriver::FindShown("PanelColor/ButtonColorBuy"));
  Choose("PanelColor/ButtonColorNo");
  EXPECT_FALSE(GameDriver::FindShown("PanelColor"));
  EXPECT_EQ(data().getCoinCountNumber(), 19);
  EXPECT_EQ(data().getNumClourBull(), 0);

  // Exactly the price: 20 - 20 leaves 0 coins, and the stock of this booster goes from 0 to 1.
  data().setCoinCountNumber(20);
  // Kept to show that buying alone does not change the shooter. The second tap on ButtonClean,
  // with one booster in stock, is what loads it.
  const BubbleKind color = level().shooter()->type;
  ASSERT_TRUE(game().TapNamed("ButtonClean"));
  Choose("PanelClean/ButtonCleanBuy");
  EXPECT_EQ(data().getCoinCountNumber(), 0);
  EXPECT_EQ(data().getNumCleanBull(), 1);
  EXPECT_EQ(level().shooter()->type, color);
  game().Advance(0.5f);
  ASSERT_TRUE(game().TapNamed("ButtonClean"));
  EXPECT_EQ(level().shooter()->type, BubbleKind::CleanBooster);
}

TEST_F(PanelTest, MoreShotsThatCannotBePaidForLoseTheLevel) {
  Start({.shots = 1, .grid = kStoneBoard});
  // Too little for the purchase. The attempt opens PanelNoCoin, and the 49 coins must still be
  // there at the end.
  data().setCoinCountNumber(49);
  ShootAt(kStraightUp);
  ASSERT_TRUE(Shows("PanelMoreShots"));
  Choose("PanelMoreShots/BuyBubbleOk/ButtonBuy");
  // Tells whether the dark background is up. It is asked twice, because it must stay while
  // PanelNoCoin gives way to PanelLose.
  const auto dimmed = [] {
    const SceneObject* dim = GameDriver::FindShown("PanelBG");
    return dim && IsShown(*dim);
  };
  EXPECT_TRUE(GameDriver::FindShown("PanelNoCoin"));
  EXPECT_TRUE(dimmed());
  EXPECT_FALSE(GameDriver::FindShown("PanelMoreShots"));
  EXPECT_FALSE(GameDriver::FindShown("PanelLose"));
  // No tap comes between the two checks of PanelLose: it has to follow PanelNoCoin by itself.
  EXPECT_TRUE(Shows("PanelLose", 1.5f));
  game().Advance(0.5f);
  EXPECT_FALSE(GameDriver::FindShown("PanelNoCoin"));
  EXPECT_TRUE(dimmed());
  EXPECT_EQ(data().getCoinCountNumber(), 49);
}

TEST_F(PanelTest, AWatchedAdvertisementGivesABoosterForNothing) {
  StartAds(game());
  Start({.grid = kStoneBoard});
  // Compared with the count at the end, so a free booster that still took its price would fail
  // here.
  const int coins = data().getCoinCountNumber();
  ASSERT_TRUE(game().TapNamed("ButtonClean"));
  Choose("PanelClean/ButtonCleanFree");
  ASSERT_TRUE(WatchTestAd(game()));
  game().Advance(0.5f);
  EXPECT_EQ(data().getNumCleanBull(), 1);
  EXPECT_EQ(data().getCoinCountNumber(), coins);
  EXPECT_FALSE(GameDriver::FindShown("PanelClean"));
  EXPECT_FALSE(Commondata.game_is_pause);
}

TEST_F(PanelTest, ARetryForAnAdvertisementBringsAFreeBoosterWithItsFirstShooter) {
  StartAds(game());
  Commondata.isAdsShowed = true;
  // The single shot cannot clear this board, so the level runs out of shots, and declining
  // PanelMoreShots leads to PanelLose.
  Start({.shots = 1, .grid = kStoneBoard});
  ShootAt(kStraightUp);
  Choose("PanelMoreShots/ButtonClose");
  ASSERT_TRUE(Shows("PanelLose"));
  Choose("PanelLose/ButtonVideo");
  ASSERT_TRUE(WatchTestAd(game()));
  WaitForTurn();
  EXPECT_FALSE(GameDriver::FindShown("PanelLose"));
  // A bought booster waits for a further tap, but this one is already in the shooter when the turn
  // comes. The stock must count it as 1 all the same.
  EXPECT_EQ(level().shooter()->type, BubbleKind::CleanBooster);
  EXPECT_EQ(data().getNumCleanBull(), 1);
}

TEST_F(PanelTest, TheLastLevelOffersNoNextOne) {
  Start({.grid = kOneShotBoard, .number = G::GameMaxLevel});
  Win();
  EXPECT_FALSE(GameDriver::FindShown("PanelWin/ButtonNext"));
  EXPECT_TRUE(GameDriver::FindShown("PanelWin/ButtonFinish"));
  // Called directly, since the panel has no button for it here. The level number must not pass
  // G::GameMaxLevel.
  panels().LoadNextLevel();
  EXPECT_EQ(Commondata.level_number, G::GameMaxLevel);
}

TEST_F(PanelTest, SharingOnADesktopCopiesTheScoreAndSaysSo) {
  // Returns a default std::string when no toast is shown, so a null bubble is not followed.
  const auto toast = [] {
    const SceneObject* bubble = GameDriver::FindShown("Toast/Bubble");
    return bubble ? bubble->GetInChildren<Label>()->text : std::string();
  };
  Start({.grid = kOneShotBoard});
  Win();
  Choose("PanelWin/ButtonShare");
  ASSERT_EQ(game().os().shares.size(), 1u);
  // Start was given no level number, and the text names level 7, so this check depends on the
  // default of the test level. The score is cut to a whole number as in the message.
  EXPECT_EQ(game().os().shares[0].text, fmt::format("I got {} points in level 7,can you beat it.",
                                                    static_cast<int>(Commondata.current_Fraction)));
  EXPECT_EQ(game().os().shares[0].subject, "Orbly Pop");
  EXPECT_EQ(toast(), "Copied to the clipboard");

  // Lets the first toast go away; otherwise the last check would read the text left over from the
  // desktop share.
  game().Advance(5);
  game().os().mobile = true;
  Choose("PanelWin/ButtonShare");
  EXPECT_EQ(game().os().shares.size(), 2u);
  EXPECT_EQ(toast(), "") << "a phone's share sheet speaks for itself";
}

TEST_F(PanelTest, FriendsAreInvitedWithTheStoreLinkAndTheStageReached) {
  Launch({.settings = R"({"links.store_web_prefix": "https://store.example/app?id="})"});
  Start({.grid = kStoneBoard});
  // The message names the stage after the stored one: 11 is stored and 12 is shared.
  data().setLevelNumber(11);
  ASSERT_TRUE(game().TapNamed("PauseButton"));
  Choose("PanelPause/ButtonSettings");
  Choose("PanelSettings/ButtonFriends");
  Choose("PanelFriends/ButtonInvite");
  ASSERT_EQ(game().os().shares.size(), 1u);
  EXPECT_EQ(game().os().shares[0].subject, "Share");
  EXPECT_EQ(
      game().os().shares[0].text,
      "I found a Cool Bubble Game,the link is https://store.example/app?id=games.orbly.pop, I was on 12 "
      "Stage. Wish play with you.Come join me!");
}

TEST_F(PanelTest, AMaximumScoreOfNothingShowsAnEmptyBar) {
  Open({.grid = "1 x"});
  game().Advance(1);
  ASSERT_EQ(Commondata.max_Fraction, 0);
  // As a ratio, 50 points of a maximum of 0 would divide by zero. The bar must stay at 0 instead.
  level().ChangeFraction(50);
  const ProgressBar* bar = FindObject("ScoreBar")->FindChild("Bar")->Get<ProgressBar>();
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(PanelTest, TheChickGivesAShotNowAndThenForAStarButNeverForTapsOrWaiting) {
  int gifts = 0;
  // Gifts depend on chance, so six seeds are played and their gifts added up. Passing the seed to
  // Launch keeps the runs repeatable.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Launch({.seed = seed});
    Start({.grid = kStoneBoard});
    const int shots = Commondata.current_bull_number;
    // Five taps with 6 s after each make 30 s of play, which covers tapping and waiting together.
    for (int tap = 0; tap < 5; ++tap) {
      game().Tap(*FindObject("Chick"));
      game().Advance(6);
    }
    EXPECT_EQ(Commondata.current_bull_number, shots);

    level().ChangeFraction(Commondata.max_Fraction / 3);
    game().Advance(3);
    // Either clip counts as a gift. The shot count must have grown by exactly the number of
    // chirps, so a chirp without a shot fails, and so does a shot without a chirp.
    const int chirps = game().audio().TimesPlayed("chick1") + game().audio().TimesPlayed("chick2");
    EXPECT_EQ(Commondata.current_bull_number, shots + chirps);
    gifts += chirps;
  }
  // The sum must lie from 1 to 5: no gift at all, or one for each of the six seeds, would not be
  // "now and then".
  EXPECT_GT(gifts, 0);
  EXPECT_LT(gifts, 6);
}

TEST_F(PanelTest, TheFrameRateShowsOnlyWhenASettingAsksForIt) {
  for (const bool asked : {false, true}) {
    // The empty object leaves the setting out altogether, so the first round checks the default
    // and not an explicit false.
    Launch({.settings = asked ? R"({"show_fps": true})" : "{}"});
    Start({.grid = kStoneBoard});
    EXPECT_EQ(GameDriver::FindShown("FrameRate") != nullptr, asked);
  }
}

}  // namespace
}  // namespace orbly
