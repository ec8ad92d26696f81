/*
 * Plays the level map through the running game and checks where the view stands, what a win stores
 * and pays, and which panel comes up. A test puts progress into the player data and the shared
 * Commondata, opens a chapter's scene, lets time pass and reads both back together with the
 * scene's objects. The win that a play scene leaves is imitated by WinFirstTime, usually before
 * the map opens, so that the map finds it on starting. The commit falls about 0.6 s after that, so
 * checks are placed on either side of it. Maps change Commondata as they run, so a test that opens
 * several sets again the fields it depends on.
 */
#include <fmt/core.h>

#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/levels.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "screens/map/camera_move.h"
#include "screens/map/dogpath.h"
#include "screens/map/play_panel.h"
#include "support/game_test.h"

namespace orbly {
namespace {

// The accessors look their object up at every call instead of keeping a reference, so they still
// answer correctly after a restart or a change of map.
class LevelMapTest : public GameTest {
 protected:
  static GameDataManager& data() { return *GameDataManager::Instance(); }
  static CameraMove& view() { return *FindComponent<CameraMove>(); }
  // Buttons are named by their level number in plain decimal, so level 37 is the object "37".
  static SceneObject* Button(int level) { return FindObject(std::to_string(level)); }
  static SceneObject* PlayPanel() { return GameDriver::FindShown("PanelPlay"); }

  /// Opens a chapter's map and waits until its buttons are laid out.
  void OpenMap(const Chapter& chapter) {
    game().Open(chapter.scene);
    // A failed ASSERT_TRUE leaves only this helper, not the test that called it. The component is
    // looked up on each try because it may not exist yet, hence the null check before IsRunning.
    ASSERT_TRUE(game().AdvanceUntil(
        [] {
          const CameraMove* found = FindComponent<CameraMove>();
          return found && found->IsRunning();
        },
        1));
  }

  /// What the play scene leaves behind after the first win of `level` with `stars`.
  static void WinFirstTime(int level, int stars, bool next) {
    // Recording keeps the stars pending: the stored stars and the coins stay as they were until
    // something commits the win.
    data().RecordFirstWin(level, stars);
    Commondata.level_number = level;
    Commondata.current_game_star = stars;
    // This flag asks for the step to the next button, while isNext decides whether the next play
    // panel opens after it. A win with isNext false still commits.
    Commondata.dogcan_move = true;
    Commondata.isNext = next;
    // While this is true the map goes to the level after the highest stored one, as on the first
    // map of a run. It has to be false for level_number to decide where the view starts.
    Commondata.button_is_first_loading = false;
  }

  /// A swipe up the screen by `pixels`, beside the path; a negative one goes down.
  void SwipeUp(float pixels) {
    // Open ground, clear of the screen's buttons down the sides.
    const Vec2 from{300, 640};
    game().Swipe(from, from + Vec2(0, pixels));
    game().Step();
  }

  // The button must exist, since it is dereferenced unchecked. A star object that is missing
  // counts as not shown.
  int StarsShownOn(int level) {
    int shown = 0;
    for (const char* mark : {"star01", "star02", "star03"}) {
      if (SceneObject* star = Button(level)->FindChild(mark); star && star->IsActive()) ++shown;
    }
    return shown;
  }
};

// Way points count from zero, so button 37 stands at 36 and the expected 37 is button 38: the view
// has its new target at once, while ChangeState reports that it is still travelling.
TEST_F(LevelMapTest, AFirstWinStepsTheViewOnAndCommitsItsStarsOnce) {
  // The data folder lets the restart further down find what this run stored.
  Launch({.data_folder = folder.path()});
  data().setLevelNumber(36);
  WinFirstTime(37, 3, true);
  // Read after the win is recorded and before the map opens, so the difference is what the map
  // pays: 3 stars at 10 coins each make 30.
  const int coins = data().getCoinCountNumber();
  OpenMap(kChapters[0]);
  EXPECT_EQ(view().CurrentWayPoint(), 37) << "stepping on from button 37";
  EXPECT_TRUE(view().ChangeState());
  EXPECT_EQ(data().getLevelStar(37), 0) << "nothing is committed before 0.6 s";

  game().Advance(0.6f);
  EXPECT_FALSE(view().ChangeState());
  EXPECT_EQ(data().getLevelStar(37), 3);
  EXPECT_EQ(data().getCoinCountNumber(), coins + 30);
  EXPECT_EQ(Commondata.current_level_add_coin, 30);
  EXPECT_EQ(Commondata.level_number, 38);
  ASSERT_TRUE(PlayPanel());
  EXPECT_EQ(FindComponent<playStarEffect>()->stageNum->text, "Level 38");
  EXPECT_EQ(StarsShownOn(37), 3);
  // Only z is compared: the view comes to rest level with the button along the path, not on top of
  // it.
  const float view_z = FindObject("MapView")->Position().z;
  EXPECT_FLOAT_EQ(view_z, Button(38)->Position().z);

  game().Restart();
  OpenMap(kChapters[0]);
  game().Advance(1);
  EXPECT_EQ(data().getCoinCountNumber(), coins + 30) << "a new run pays nothing again";
}

TEST_F(LevelMapTest, TheCommitPaysOnlyTheStarsAboveThoseStored) {
  struct Case {
    int stored;
    int won;
    int coins;
    int kept;
  };
  // Each star above the stored count pays 10 coins: with 2 stored and 3 won that is one star, so
  // 10. With 3 stored and 2 won nothing is paid and the 3 stay, so a poorer result does not lower
  // the record.
  for (const Case& c : {Case{0, 3, 30, 3}, Case{2, 3, 10, 3}, Case{3, 2, 0, 3}}) {
    SCOPED_TRACE(fmt::format("{} stored, {} won", c.stored, c.won));
    // A launch for each case keeps the stars and coins of the case before out of this one.
    Launch({});
    data().setLevelNumber(9);
    data().setLevelStar(10, c.stored);
    WinFirstTime(10, c.won, false);
    const int coins = data().getCoinCountNumber();
    OpenMap(kChapters[0]);
    game().Advance(1);
    EXPECT_EQ(data().getCoinCountNumber() - coins, c.coins);
    EXPECT_EQ(data().getLevelStar(10), c.kept);
    EXPECT_FALSE(PlayPanel()) << "without next the map stays as it is";
    // The current level moves on to 11 although no panel opens for it.
    EXPECT_EQ(Commondata.level_number, 11);
  }
}

TEST_F(LevelMapTest, AFirstWinIsNeitherLostNorPaidTwiceOnAnyWayOut) {
  // Closing the game before the map has committed it.
  Launch({.data_folder = folder.path()});
  data().setLevelNumber(19);
  WinFirstTime(20, 2, false);
  int coins = data().getCoinCountNumber();
  OpenMap(kChapters[0]);
  // 0.2 s is well before the commit, so the win is still pending when the game restarts.
  game().Advance(0.2f);
  game().Restart();
  // WinFirstTime is not called again, so the stored record alone has to bring the two stars and
  // their 20 coins.
  OpenMap(kChapters[0]);
  game().Advance(1);
  EXPECT_EQ(data().getLevelStar(20), 2);
  EXPECT_EQ(data().getCoinCountNumber(), coins + 20);

  // Played again from the win panel: the play side paid it, the map pays nothing more.
  WinFirstTime(21, 3, false);
  coins = data().getCoinCountNumber();
  // Stands in for the play side and returns the coins paid. The map then opens with the flags of a
  // win still set but with no record left, so the total must stay at this one payment of 30.
  EXPECT_EQ(data().CommitFirstWin(), 30);
  OpenMap(kChapters[0]);
  game().Advance(1);
  EXPECT_EQ(data().getCoinCountNumber(), coins + 30);

  // The last level: leaving it clears the commit and asks for the completion panel instead.
  data().setLevelNumber(499);
  WinFirstTime(500, 3, true);
  // Takes back both flags that WinFirstTime has just set. The commit may not depend on them,
  // because there is no button after 500 to step to.
  Commondata.dogcan_move = Commondata.isNext = false;
  Commondata.IsCompleteLevel = true;
  coins = data().getCoinCountNumber();
  OpenMap(kChapters[4]);
  game().Advance(1);
  EXPECT_EQ(data().getLevelStar(500), 3);
  EXPECT_EQ(data().getCoinCountNumber(), coins + 30);
  EXPECT_TRUE(Commondata.UI_panel_show) << "the completion panel is up";
  EXPECT_FALSE(PlayPanel());
  // Way points start again from zero in each chapter, so level 500 stands at 91 on this map and
  // not at 499.
  EXPECT_EQ(view().CurrentWayPoint(), 91);
}

TEST_F(LevelMapTest, TheNextPlayPanelWaitsForTheRatePromptOrAHeart) {
  // Rating is offered only where the game has a page in the store app.
  Launch({.settings = R"({"links.store_app_prefix": "store://details?id="})"});
  data().setLevelNumber(19);
  WinFirstTime(20, 2, true);
  // Not the first map of this run, and a tenth level just won: the map asks for a rating.
  Commondata.rate_is_first_loading = Commondata.game_win_or_lose = true;
  OpenMap(kChapters[0]);
  ASSERT_TRUE(GameDriver::FindShown("PanelRate"));
  // By 0.7 s the play panel would be up without the prompt. Only the panel is held back: the
  // commit still runs on time, as the stored stars show.
  game().Advance(0.7f);
  EXPECT_FALSE(PlayPanel());
  EXPECT_TRUE(Commondata.rate_can_loading) << "the prompt opens it when it closes";
  EXPECT_EQ(data().getLevelStar(20), 2);

  // "Later" opens the panel that the prompt held up, and closing that leaves the map as without the prompt.
  ASSERT_TRUE(game().TapNamed("PanelRate/ButtonLater"));
  game().Advance(0.5f);
  ASSERT_TRUE(PlayPanel());
  EXPECT_EQ(FindComponent<playStarEffect>()->stageNum->text, "Level 21");
  ASSERT_TRUE(game().TapNamed("PanelPlay/ButtonClose"));
  game().Advance(0.5f);
  EXPECT_FALSE(PlayPanel());
  // Both backdrops and the flag have to go along with the panel, because the map ignores taps for
  // as long as it believes a panel is open.
  EXPECT_FALSE(GameDriver::FindShown("PanelBG"));
  EXPECT_FALSE(GameDriver::FindShown("PlayPanelBG"));
  EXPECT_FALSE(Commondata.UI_panel_show);
  game().Tap(*Button(21));
  ASSERT_TRUE(PlayPanel()) << "the level buttons take taps";
  ASSERT_TRUE(game().TapNamed("PanelPlay/ButtonClose"));
  game().Advance(0.5f);
  // The swipe is measured from wherever the view stands now, so this part does not depend on the
  // steps before it.
  const int stood = view().CurrentWayPoint();
  SwipeUp(-40);
  EXPECT_EQ(view().CurrentWayPoint(), stood + 1) << "and the map swipes";
  game().Advance(0.6f);

  // With the prompt out of the way, the empty hearts are the only thing left that can hold the
  // play panel back.
  Commondata.rate_is_loading = Commondata.rate_can_loading = false;
  data().setHeartNumber(0);
  WinFirstTime(13, 1, true);
  OpenMap(kChapters[0]);
  game().Advance(0.7f);
  EXPECT_FALSE(PlayPanel()) << "no hearts";
  EXPECT_TRUE(GameDriver::FindShown("PanelNoLives"));
  // The panel for missing lives is shown without setting this flag, unlike the play panel.
  EXPECT_FALSE(Commondata.UI_panel_show);
  EXPECT_EQ(Commondata.level_number, 14);
}

TEST_F(LevelMapTest, WinningTheLastLevelOfAChapterCommitsOnTheNextMap) {
  data().setLevelNumber(104);
  WinFirstTime(105, 3, true);
  // Button 105 is not on this map, so the step that dogcan_move asks for has no starting point
  // here. The view is simply placed on 106, way point 0, and the commit and the panel still follow
  // after the usual delay.
  OpenMap(ChapterAfter(105));
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene2");
  EXPECT_EQ(view().CurrentWayPoint(), 0);
  EXPECT_FALSE(view().ChangeState()) << "105 lies before this map: the view stays at 106";
  game().Advance(0.7f);
  EXPECT_EQ(data().getLevelStar(105), 3);
  ASSERT_TRUE(PlayPanel());
  EXPECT_EQ(FindComponent<playStarEffect>()->stageNum->text, "Level 106");
}

TEST_F(LevelMapTest, PressingAButtonOpensItsPlayPanelOnlyWhenItCanBePlayed) {
  data().setLevelNumber(1);
  data().setLevelStar(1, 2);
  OpenMap(kChapters[0]);
  EXPECT_EQ(Commondata.level_number, 2) << "the first map of a run stands at the next level";

  // With level 1 as the highest won, 1 and 2 can be played and 3 cannot. The press still clicks,
  // but no dialog sound may follow.
  game().Tap(*Button(3));
  EXPECT_FALSE(PlayPanel()) << "3 is locked";
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), 1);
  EXPECT_EQ(game().audio().TimesPlayed("dialog_show"), 0);

  const Vec2 at = GameDriver::ScreenPointOf(*Button(1));
  game().Press(at);
  game().DragTo(at + Vec2(0, 5));
  game().Release();
  EXPECT_FALSE(PlayPanel()) << "a press that moved five pixels is no tap";

  game().Tap(*Button(1));
  ASSERT_TRUE(PlayPanel());
  EXPECT_EQ(Commondata.level_number, 1);
  EXPECT_TRUE(Commondata.UI_panel_show);
  EXPECT_EQ(FindComponent<playStarEffect>()->stageNum->text, "Level 1");
  const playStarEffect& panel = *FindComponent<playStarEffect>();
  EXPECT_TRUE(panel.winStarLeft->IsActive() && panel.winStarMiddle->IsActive());
  EXPECT_FALSE(panel.winStarRight->IsActive()) << "two stars";
  const SceneObject* preview = panel.TempType();
  ASSERT_TRUE(preview);
  // The expected name is built from the level's own target type, so the test holds for whatever
  // type level 1 has. The suffix marks an instance made from a template.
  EXPECT_EQ(preview->name, fmt::format("Type{}(Clone)", static_cast<int>(Levels::loadLevelTarget(1))));

  // Level 2 can be played, so the open panel is the only reason for this tap to have no effect.
  game().Tap(*Button(2));
  EXPECT_EQ(Commondata.level_number, 1) << "the map takes no taps under a panel";
  ASSERT_TRUE(game().TapNamed("PanelPlay/ButtonClose"));
  game().Advance(0.5f);
  EXPECT_FALSE(PlayPanel());
  EXPECT_FALSE(Commondata.UI_panel_show);

  data().setHeartNumber(0);
  game().Tap(*Button(2));
  EXPECT_FALSE(PlayPanel()) << "no hearts, no play";
  EXPECT_TRUE(GameDriver::FindShown("PanelNoLives"));
  // The refusal comes before the level is chosen: level_number keeps the 1 of the last panel.
  EXPECT_EQ(Commondata.level_number, 1);
}

TEST_F(LevelMapTest, APlayPanelWithoutAPictureForItsGameType) {
  OpenMap(kChapters[0]);
  game().Tap(*Button(1));
  ASSERT_TRUE(PlayPanel());
  playStarEffect& panel = *FindComponent<playStarEffect>();
  // Opening level 1 has already set a type. A type without a picture must leave no preview at all,
  // not the one from before.
  panel.setTargetType(8);
  EXPECT_FALSE(panel.TempType());
  panel.setTargetType(52);
  ASSERT_TRUE(panel.TempType());
  EXPECT_EQ(panel.TempType()->LocalPosition(), panel.positionSet);
}

TEST_F(LevelMapTest, TheAvatarCanWalkToTheNextButtonAndCommitThere) {
  data().setLevelNumber(2);
  OpenMap(kChapters[0]);
  // The win is left after the map has started, so the map does not step by itself and the walk
  // begins only with DogMove.
  WinFirstTime(3, 1, false);
  Dogpath& avatar = *FindComponent<Dogpath>();
  avatar.DogMove();
  // The request is used up as soon as the walk begins, not on arrival.
  EXPECT_FALSE(Commondata.dogcan_move);
  game().Advance(0.5f);
  EXPECT_EQ(data().getLevelStar(3), 0) << "still on its way";
  // The walk ends somewhere between 0.5 s and 0.9 s, and the stars are stored only then. The
  // avatar stands 0.2 above the button's centre.
  game().Advance(0.4f);
  EXPECT_NEAR(glm::distance(avatar.object().Position(), Button(4)->Position() + Vec3(0, 0.2f, 0)), 0, 1e-3f);
  EXPECT_EQ(data().getLevelStar(3), 1);
  EXPECT_EQ(Commondata.level_number, 4);
}

TEST_F(LevelMapTest, ThePlayButtonSendsAHeartIntoTheLevel) {
  OpenMap(kChapters[0]);
  game().Tap(*Button(1));
  ASSERT_TRUE(game().TapNamed("PanelPlay/ButtonPlay"));
  EXPECT_TRUE(GameDriver::FindShown("FlyingHeart"));
  // Counted after the first press on play, so that only the presses below could raise it.
  const int clicks = game().audio().TimesPlayed("btn_click");
  // TapNamed reports that the button was there to be tapped, not that it did anything. Whether the
  // panel reacted shows in the number of clicks.
  const auto press_panel_buttons = [this] {
    for (const char* button : {"PanelPlay/ButtonPlay", "PanelPlay/ButtonClose"})
      EXPECT_TRUE(game().TapNamed(button));
  };
  press_panel_buttons();
  ASSERT_TRUE(game().AdvanceUntil([] { return GameDriver::FindShown("HeartLanded") != nullptr; }, 2));
  EXPECT_FALSE(Commondata.UI_panel_show);
  // Pressed a second time because the flag is already cleared here while the panel is still on the
  // screen until the level loads.
  press_panel_buttons();
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), clicks) << "the panel's buttons wait for the heart";
  EXPECT_TRUE(GameDriver::FindShown("PanelPlay"));
  EXPECT_TRUE(game().AdvanceUntil([] { return ActiveSceneName() == "MainPlayScene"; }, 1.2f));
  EXPECT_EQ(Commondata.level_number, 1);
}

TEST_F(LevelMapTest, TheFlyingHeartLandsOnTheTopBarsHeartOnEveryScreenShape) {
  for (const Vec2 screen : {Vec2(480, 800), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    Launch({.screen = screen});
    OpenMap(kChapters[0]);
    game().Tap(*Button(1));
    ASSERT_TRUE(game().TapNamed("PanelPlay/ButtonPlay"));
    // Kept from the flight on, because its position is measured once HeartLanded is up.
    SceneObject* flying = GameDriver::FindShown("FlyingHeart");
    ASSERT_TRUE(flying);
    ASSERT_TRUE(game().AdvanceUntil([] { return GameDriver::FindShown("HeartLanded") != nullptr; }, 2));
    const SceneObject* top_bar_heart = GameDriver::FindShown("TopBar/Hearts/Heart1");
    ASSERT_TRUE(top_bar_heart);
    // The heart's own layer picks the camera, since its place on the screen depends on the camera
    // that draws it.
    const Camera& ui_camera = *Camera::For(top_bar_heart->layer);
    const Vec3 heart_at = top_bar_heart->Position();
    const Vec2 drawn(ui_camera.WorldToScreen(heart_at));
    // One unit of the screen's world, in pixels.
    const float pixels_per_unit =
        glm::distance(drawn, Vec2(ui_camera.WorldToScreen(heart_at + Vec3(1, 0, 0))));
    // The tolerance is one world unit converted to pixels, so it grows and shrinks with the screen
    // instead of favouring one resolution.
    EXPECT_LT(glm::distance(GameDriver::ScreenPointOf(*flying), drawn), pixels_per_unit);
    EXPECT_LT(glm::distance(GameDriver::ScreenPointOf(*GameDriver::FindShown("HeartLanded")), drawn),
              pixels_per_unit);
  }
}

TEST_F(LevelMapTest, SwipesStepTheViewAndCrossIntoTheNeighbouringMaps) {
  // High enough that levels on both sides of the border between 105 and 106 are unlocked.
  data().setLevelNumber(150);
  Commondata.button_is_first_loading = false;
  Commondata.level_number = 104;
  OpenMap(kChapters[0]);
  EXPECT_EQ(view().CurrentWayPoint(), 103);

  SwipeUp(2);
  EXPECT_EQ(view().CurrentWayPoint(), 103) << "two pixels are not a swipe";
  // Swiping down the screen leads on to higher levels, swiping up leads back.
  SwipeUp(-40);
  EXPECT_EQ(view().CurrentWayPoint(), 104);
  // Lets the step finish, so that the next swipe meets a view at rest.
  game().Advance(0.6f);
  SwipeUp(40);
  EXPECT_EQ(view().CurrentWayPoint(), 103);
  game().Advance(0.6f);
  SwipeUp(-40);
  game().Advance(0.6f);
  // The view stands at way point 104, which is level 105 and the last of this map, so one more
  // step has to load the next scene.
  SwipeUp(-40);
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene2") << "on past level 105";

  Commondata.level_number = 106;
  OpenMap(kChapters[1]);
  EXPECT_EQ(view().CurrentWayPoint(), 0);
  SwipeUp(40);
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene") << "back before level 106";
}

TEST_F(LevelMapTest, SwipingOnPastTheLastLevelShowsTheCompletion) {
  data().setLevelNumber(500);
  Commondata.button_is_first_loading = false;
  Commondata.level_number = 500;
  OpenMap(kChapters[4]);
  EXPECT_EQ(view().CurrentWayPoint(), 91);
  SwipeUp(-40);
  // There is no further chapter to load, so the scene stays and a panel comes up in it.
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene5");
  EXPECT_TRUE(Commondata.UI_panel_show);
}

}  // namespace
}  // namespace orbly
