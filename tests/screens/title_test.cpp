/*
 * Plays the title screen from the boot scene onward, tapping buttons by their object path and
 * reading the outcome from the active scene, Prefs, Commondata and what the test system and audio
 * have recorded. OpenTitle has to come before any tap, and again after each Launch or Restart,
 * because both begin a new run of the game. Tests launch again when they need another screen size,
 * other settings or a data folder that outlives a restart.
 */
#include "content/content.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/scene_names.h"
#include "platform/engine.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "screens/title/start_game_scripte.h"
#include "support/game_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace orbly {
namespace {

// One prefix and one complete link. The store address of this game is built from the prefix and
// its id, while the first of the other games gets no link, so its button stays hidden.
constexpr const char* kLinks = R"({"links.store_web_prefix": "https://store.example/web?id=",
                                   "links.more_game_3": "https://store.example/web?id=games.other.three"})";

class TitleTest : public GameTest {
 protected:
  void OpenTitle() {
    game().Open(kBootScene);
    // The boot scene has two frames to hand over to the title; the half second after that lets the
    // title settle before the first tap.
    game().Step(2);
    ASSERT_EQ(ActiveSceneName(), kTitleScene);
    game().Advance(0.5f);
  }
  // A failed ASSERT leaves this helper but not the test, which then goes on without the tap. The
  // wait is long enough for the scene changes and panel movements that callers check right
  // afterwards.
  void Tap(std::string_view path) {
    ASSERT_TRUE(game().TapNamed(path)) << path;
    game().Advance(0.6f);
  }
  static bool Shown(std::string_view path) { return GameDriver::FindShown(path) != nullptr; }
  static StartGameScripte& title() { return *FindComponent<StartGameScripte>(); }
};

TEST_F(TitleTest, FromAnEmptyDataFolderTheBootSceneLeadsThroughTheTitleToTheFirstMap) {
  Launch({.data_folder = folder.path()});
  OpenTitle();
  EXPECT_EQ(game().engine().target_frame_rate, 45);
  EXPECT_TRUE(game().os().screen_awake);
  EXPECT_EQ(game().audio().TimesPlayed("title"), 1);
  Tap("ButtonStart");
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene");
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), 1);
}

TEST_F(TitleTest, StartOpensTheChapterAfterTheHighestLevelWon) {
  // The pairs sit on both sides of a chapter's end: 104 wins still lead to the first map and 105
  // to the second, 407 to the fourth and 408 to the fifth. With 500 wins the fifth map is kept.
  const std::pair<int, const char*> cases[] = {{0, "MainMenuScene"},    {104, "MainMenuScene"},
                                               {105, "MainMenuScene2"}, {407, "MainMenuScene4"},
                                               {408, "MainMenuScene5"}, {500, "MainMenuScene5"}};
  for (const auto& [won, scene] : cases) {
    SCOPED_TRACE(won);
    Launch({});
    GameDataManager::Instance()->setLevelNumber(won);
    OpenTitle();
    Tap("ButtonStart");
    EXPECT_EQ(ActiveSceneName(), scene);
  }
}

TEST_F(TitleTest, OnEveryScreenTheLogoHidesTheBackdropsBigCloudAndKeepsClearOfTheExitButton) {
  // From the art: the sign's edges and the highest bubble, from the logo's middle; the edges of the big
  // cloud in the meadow behind it; the exit button's lowest point, from the top of the screen.
  constexpr float kSignTop = 65, kSignBottom = -96, kBubblesTop = 100;
  constexpr float kCloudTop = 257, kCloudBottom = 177;
  constexpr float kExitButtonBottom = -80;
  // The widths run from three quarters of the height, 1536x2048, down to three sevenths,
  // 1080x2520, so a layout that fits just one shape of screen fails here.
  for (const Vec2 screen : {Vec2(480, 800), Vec2(1080, 2400), Vec2(1080, 2520), Vec2(1536, 2048)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    Launch({.screen = screen});
    OpenTitle();
    const float logo = FindObject("Logo")->Position().y;
    // The first two checks leave the logo's middle a band: below 177 + 96 = 273, so that the sign
    // reaches under the cloud, and above 257 - 65 = 192, so that it reaches over it. The third
    // keeps the middle more than 180 below the top anchor, 100 for the bubbles and 80 for the
    // button.
    EXPECT_LT(logo + kSignBottom, kCloudBottom);
    EXPECT_GT(logo + kSignTop, kCloudTop);
    EXPECT_LT(logo + kBubblesTop, FindObject("Top")->Position().y + kExitButtonBottom);
  }
}

TEST_F(TitleTest, TheSwitchesAreStoredAndShown) {
  Launch({.data_folder = folder.path()});
  OpenTitle();
  Tap("ButtonMusic");
  // The fallback of -1 keeps a key that was not written apart from a stored zero.
  EXPECT_EQ(Prefs::Get().GetInt(G::music_name, -1), G::close);
  EXPECT_EQ(title().MusicSp->sprite, title().MusicSprites[1]);
  Tap("ButtonSound");
  EXPECT_EQ(Prefs::Get().GetInt(G::sound_name, -1), G::close);
  EXPECT_EQ(title().SoundSp->sprite, title().SoundSprites[1]);
  const int clicks = game().audio().TimesPlayed("btn_click");
  Tap("ButtonSound");
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), clicks)
      << "the click of switching sound on is not heard";

  game().Restart();
  // Counted after the restart and before the title opens, so the comparison holds whether or not
  // the restart clears the recorded plays.
  const int tunes = game().audio().TimesPlayed("title");
  OpenTitle();
  EXPECT_EQ(Commondata.game_music, G::close);
  EXPECT_EQ(title().MusicSp->sprite, title().MusicSprites[1]) << "the switch is read at start";
  EXPECT_EQ(game().audio().TimesPlayed("title"), tunes);
  Tap("ButtonMusic");
  EXPECT_EQ(game().audio().TimesPlayed("title"), tunes + 1);
  EXPECT_EQ(title().MusicSp->sprite, title().MusicSprites[0]);
}

TEST_F(TitleTest, TheExitButtonAndTheBackKeyAskBeforeTheGameQuits) {
  OpenTitle();
  game().PressBack();
  game().Advance(0.5f);
  ASSERT_TRUE(Shown("PanelExit"));
  EXPECT_TRUE(Commondata.UI_panel_show);
  // Tap asserts that the button is found, so what is checked is that a tap which arrives has no
  // effect while the panel is up.
  Tap("ButtonStart");
  EXPECT_EQ(ActiveSceneName(), kTitleScene) << "start does nothing under a panel";
  Tap("PanelExit/ButtonStay");
  EXPECT_FALSE(Shown("PanelExit"));
  EXPECT_FALSE(Commondata.UI_panel_show);
  EXPECT_FALSE(game().engine().quit_requested());

  Tap("ButtonExit");
  ASSERT_TRUE(Shown("PanelExit"));
  EXPECT_FALSE(game().engine().quit_requested()) << "a slip of the finger does not close the game";
  Tap("PanelExit/ButtonStay");
  EXPECT_FALSE(Shown("PanelExit"));

  game().PressBack();
  game().Advance(0.5f);
  Tap("PanelExit/ButtonLeave");
  EXPECT_TRUE(game().engine().quit_requested());
}

TEST_F(TitleTest, LinksOpenThroughTheSystemAndOnlyWhenTheirSettingIsGiven) {
  // No links are set in this first run. The panel behind ButtonMore still opens, because the house
  // ad in it needs none.
  OpenTitle();
  for (const char* button : {"ButtonShare", "ButtonRate"})
    EXPECT_FALSE(Shown(button)) << button << " has no link";
  Tap("ButtonMore");
  EXPECT_TRUE(Shown("PanelMore/ButtonHouseAd"));
  EXPECT_FALSE(Shown("PanelMore/ButtonGame3"));

  Launch({.settings = kLinks});
  OpenTitle();
  Tap("ButtonRate");
  EXPECT_EQ(Prefs::Get().GetInt("rate"), 1);
  Tap("ButtonShare");
  ASSERT_EQ(game().os().shares.size(), 1u);
  EXPECT_EQ(
      game().os().shares[0].text,
      "I found a Cool Bubble Game,the link is https://store.example/web?id=games.orbly.pop!!! Wish play "
      "with you.Come join me!");

  Tap("ButtonMore");
  ASSERT_TRUE(Shown("PanelMore"));
  EXPECT_FALSE(Shown("PanelMore/ButtonGame1"));
  Tap("PanelMore/ButtonGame3");
  // The first address comes from ButtonRate, the prefix with this game's id added, and the second
  // from ButtonGame3. Sharing goes through the system's share list and adds no address here.
  EXPECT_THAT(game().os().opened_urls,
              testing::ElementsAre("https://store.example/web?id=games.orbly.pop",
                                   "https://store.example/web?id=games.other.three"));
  title().MoreOpenGameUrl("12");
  title().MoreOpenGameUrl("x");
  EXPECT_EQ(game().os().opened_urls.size(), 2u) << "a tag that names no link opens nothing";

  // TapNamed is used instead of Tap so that no time passes: the panel is still closing when the
  // music and exit buttons are tapped, and UI_panel_show has to hold them off until it is gone.
  ASSERT_TRUE(game().TapNamed("PanelMore/ButtonClose"));
  EXPECT_TRUE(Commondata.UI_panel_show) << "until the panel has closed";
  const int music = Commondata.game_music;
  ASSERT_TRUE(game().TapNamed("ButtonMusic"));
  ASSERT_TRUE(game().TapNamed("ButtonExit"));
  EXPECT_EQ(Commondata.game_music, music) << "the buttons under the closing panel wait for it";
  EXPECT_FALSE(game().engine().quit_requested());
  game().Advance(0.5f);
  EXPECT_FALSE(Commondata.UI_panel_show);
  EXPECT_FALSE(Shown("PanelMore"));

  Tap("ButtonMore");
  // Called directly, this clears UI_panel_show at once, without the wait that ButtonClose needs,
  // and leaves the panel on screen.
  title().MorePanelCloseIOS();
  EXPECT_FALSE(Commondata.UI_panel_show);
  EXPECT_TRUE(Shown("PanelMore")) << "the other platform's close hides nothing";
}

}  // namespace
}  // namespace orbly
