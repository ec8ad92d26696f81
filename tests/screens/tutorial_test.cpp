/*
 * Follows the tutorial panels that a level opens after its intro, on one fixed board, so that the
 * level number and the stored marks decide what appears. OpenLevel waits for the intro to end,
 * PanelShown tells which panel is up, and Confirm closes it and gives the next one time to open. A
 * panel is marked in Prefs under G::guide when it opens, so a test that wants it again has to
 * Launch first. As long as a panel is up, level().isGuide keeps the player from aiming.
 */
#include <algorithm>
#include "model/constants.h"
#include "model/game_data_manager.h"

#include "platform/render/label.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "play/shooter_queue.h"
#include "screens/level/panel_guide.h"
#include "support/play_test.h"

namespace orbly {
namespace {

constexpr const char* kBoard = "1 1 2 2 3 3 4 4 5 5 1";

class TutorialTest : public PlayTest {
 protected:
  /// Opens the level and waits for the end of its intro.
  void OpenLevel(int number) {
    Open({.type = GameType::kTopClearing, .target = 3, .grid = kBoard, .number = number, .tutorial = true});
    // The guide waits for the target panel to go, so reading PanelShown earlier would give 0. The
    // wait ends after 5 seconds even if the panel stays.
    game().AdvanceUntil([] { return !GameDriver::FindShown("GameTargetPanel"); }, 5);
    game().Advance(0.6f);
  }
  /// The tutorial panel on screen: its number, or 0.
  static int PanelShown() {
    const SceneObject* guide = GameDriver::FindShown("PanelGuide");
    if (!guide) return 0;
    for (int panel = 1; panel <= PanelGuide::kPanels; ++panel) {
      if (guide->FindChild("Panel_" + std::to_string(panel) + "(Clone)")) return panel;
    }
    // The guide can be up without a numbered panel in it; that counts as none, just like a hidden
    // guide.
    return 0;
  }
  void Confirm() {
    ASSERT_TRUE(game().TapNamed("ButtonGotIt"));
    // One second covers both the closing of this panel and the opening of a second one, so
    // PanelShown can be read straight after.
    game().Advance(1);
  }
  static bool WasShown(int panel) { return Prefs::Get().GetInt(G::guide(panel)) == 1; }
};

TEST_F(TutorialTest, EachTutorialLevelOpensItsPanelsOnceAndThenLetsThePlayerAim) {
  struct Case {
    int level;
    std::vector<int> panels;
  };
  // The order of the panels matters and does not follow their numbers: level 3 opens 8 before 3.
  const Case cases[] = {{2, {2}}, {3, {8, 3}}, {9, {9, 10}}, {101, {21}}, {201, {26, 27}}, {461, {35}}};
  for (const Case& tutorial : cases) {
    SCOPED_TRACE(tutorial.level);
    Launch({});
    OpenLevel(tutorial.level);
    for (const int panel : tutorial.panels) {
      EXPECT_EQ(PanelShown(), panel);
      EXPECT_TRUE(level().isGuide) << "no aiming under a panel";
      EXPECT_TRUE(WasShown(panel)) << "marked as soon as it opens";
      Confirm();
    }
    EXPECT_EQ(PanelShown(), 0);
    EXPECT_FALSE(level().isGuide);

    // There is no Launch before this second opening, so the marks of the first one are still
    // stored.
    OpenLevel(tutorial.level);
    EXPECT_EQ(PanelShown(), 0) << "a panel is shown once";
    EXPECT_FALSE(level().isGuide);
  }
}

TEST_F(TutorialTest, ALevelWithoutATutorialOrASecondIntroOpensNone) {
  OpenLevel(7);
  EXPECT_EQ(PanelShown(), 0);
  EXPECT_FALSE(level().isGuide);

  OpenLevel(2);
  ASSERT_EQ(PanelShown(), 2);
  // Panel 8, the first that level 3 opens elsewhere in these tests, stays unmarked, so a stored
  // mark is not what keeps it away after LoadNextLevel.
  Prefs::Get().SetInt(G::guide(3), 1);
  Confirm();
  level().LoadNextLevel();
  game().Advance(3);
  EXPECT_EQ(PanelShown(), 0) << "only the scene's first intro opens a panel";
  EXPECT_FALSE(level().isGuide);
}

TEST_F(TutorialTest, TappingTheButtonAgainWhileThePanelGoesChangesNothing) {
  OpenLevel(3);
  ASSERT_EQ(PanelShown(), 8);
  // No time passes between the four taps. If the later ones counted, the click would be heard more
  // than once or panel 3 would be confirmed unseen.
  for (int tap = 0; tap < 4; ++tap) ASSERT_TRUE(game().TapNamed("ButtonGotIt"));
  game().Advance(1);
  EXPECT_EQ(PanelShown(), 3);
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), 1);
}

TEST_F(TutorialTest, TheSecondPanelIsSkippedWhenItWasShownBefore) {
  Prefs::Get().SetInt(G::guide(3), 1);
  OpenLevel(3);
  EXPECT_EQ(PanelShown(), 8);
  Confirm();
  EXPECT_EQ(PanelShown(), 0);
  EXPECT_FALSE(level().isGuide);
}

TEST_F(TutorialTest, LevelOneEndsWithAFingerThatGoesAtTheFirstTouch) {
  OpenLevel(1);
  EXPECT_EQ(PanelShown(), 1);
  Confirm();
  ASSERT_TRUE(GameDriver::FindShown("PanelFinger"));
  EXPECT_TRUE(level().isFingerTouch);
  WaitForTurn();
  EXPECT_TRUE(GameDriver::FindShown("PanelFinger/Sprite")) << "the finger waits for the player";
  // A player who starts the drag on the board, away from the finger, throws with the first release.
  const Vec2 target = game().DesignToScreen({-120, 200});
  // Pressing 40 away from the target and moving onto it makes this a drag instead of a plain tap.
  game().Press(target + Vec2(0, 40));
  game().DragTo(target);
  game().Release();
  EXPECT_TRUE(level().fired());
  EXPECT_FALSE(GameDriver::FindShown("PanelFinger"));
  EXPECT_FALSE(level().isFingerTouch);
}

TEST_F(TutorialTest, LevelFiveGivesThreeColourBoostersAndLoadsOne) {
  // With 9 boosters held the gift brings the count to 12; with 12 held it adds nothing. Loading
  // one into the shooter does not lower the count at this point.
  for (const auto& [held, after] : {std::pair{9, 12}, std::pair{12, 12}}) {
    SCOPED_TRACE(held);
    Launch({});
    GameDataManager::Instance()->setClourBall(held);
    OpenLevel(5);
    EXPECT_EQ(PanelShown(), 6);
    Confirm();
    EXPECT_EQ(PanelShown(), 5);
    Confirm();
    ASSERT_TRUE(GameDriver::FindShown("panleGive"));
    EXPECT_TRUE(level().isGuide);
    // The gift panel has no button to tap here: it goes by itself within 2.5 seconds and frees the
    // aim.
    game().Advance(2.5f);
    EXPECT_FALSE(GameDriver::FindShown("panleGive"));
    EXPECT_FALSE(level().isGuide);
    EXPECT_EQ(GameDataManager::Instance()->getNumClourBull(), after);
    ASSERT_NE(level().shooter(), nullptr);
    EXPECT_EQ(level().shooter()->type, BubbleKind::ColorBooster);
  }
}

TEST_F(TutorialTest, EveryPanelIsAPictureWithOneOrTwoSentencesAndAButton) {
  game().Open("MainPlayScene");
  for (int panel = 1; panel <= PanelGuide::kPanels; ++panel) {
    SCOPED_TRACE(panel);
    SceneObject* shown = Instantiate(Template(PanelGuide::PanelPath(panel)));
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->FindChild("Raised/Panel/Picture"), nullptr);
    EXPECT_NE(shown->FindChild("Raised/Panel/ButtonGotIt"), nullptr);
    int sentences = 0;
    for (const SceneObject* child : shown->FindChild("Raised/Panel")->children()) {
      const Label* label = child->Get<Label>();
      // Labels that do not wrap are left out, so short captions do not count as sentences.
      if (!label || !label->wrap) continue;
      // Sentences are counted by their end marks, so a decimal point or an ellipsis in a text
      // would count as well, and a question mark would not.
      sentences +=
          static_cast<int>(std::ranges::count_if(label->text, [](char c) { return c == '.' || c == '!'; }));
    }
    EXPECT_GE(sentences, 1);
    EXPECT_LE(sentences, 2);
    shown->Destroy();
  }
}

}  // namespace
}  // namespace orbly
