#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/content.h"
#include "driver/memory_level.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "model/constants.h"
#include "model/game_data_manager.h"
#include "model/scene_names.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "playtest/level_run.h"
#include "playtest/sight.h"
#include "screens/map/play_panel.h"
#include "support/game_test.h"

namespace orbly {
namespace {

/// What a player keeps between two runs of the game.
struct Keepings {
  int coins = 0;
  int hearts = 0;
  int clean_boosters = 0;
  int colour_boosters = 0;
  bool operator==(const Keepings&) const = default;
};

/// Plays the game as a player does, by touches alone, from the boot scene on.
class RoadTest : public GameTest {
 protected:
  static GameDataManager& data() { return *GameDataManager::Instance(); }
  static bool Shown(std::string_view path) { return GameDriver::FindShown(path) != nullptr; }
  static Keepings Kept() {
    return {data().getCoinCountNumber(), data().getHeartNumber(), data().getNumCleanBull(),
            data().getNumClourBull()};
  }

  /// Saves a picture of the screen when ROAD_SCREENSHOTS names a folder for them.
  void Picture(const std::string& name) {
    if (const char* folder = std::getenv("ROAD_SCREENSHOTS"))
      game().Screenshot(fmt::format("{}/{}.png", folder, name));
  }

  /// Taps a button that has had a moment to come up.
  void Tap(std::string_view path) {
    ASSERT_TRUE(game().AdvanceUntil([&] { return Shown(path); }, 5)) << path << " never came up";
    game().Advance(0.5f);
    ASSERT_TRUE(game().TapNamed(path)) << path;
  }
  void WaitForScene(std::string_view scene) {
    ASSERT_TRUE(game().AdvanceUntil([&] { return ActiveSceneName() == scene; }, 10)) << scene;
  }

  /// From the boot scene through the title to the map that its start button opens.
  void StartFromTheTitle(std::string_view map) {
    game().Open(kBootScene);
    WaitForScene(kTitleScene);
    game().Advance(0.5f);
    Picture("title");
    Tap("ButtonStart");
    WaitForScene(map);
    game().Advance(1);
  }

  /// Taps a level's button on the map and goes in through its play panel.
  void EnterLevel(int level) {
    SceneObject* button = FindObject(std::to_string(level));
    ASSERT_TRUE(button);
    game().Tap(*button);
    ASSERT_TRUE(Shown("PanelPlay")) << "the button of level " << level;
    IntoTheLevel(level);
  }
  /// Goes into the level of the play panel that is up.
  void IntoTheLevel(int level) {
    ASSERT_TRUE(Shown("PanelPlay"));
    EXPECT_EQ(FindComponent<playStarEffect>()->stageNum->text, fmt::format("Level {}", level));
    Picture(fmt::format("play-panel-{}", level));
    Tap("PanelPlay/ButtonPlay");
    WaitForScene(kPlayScene);
    EXPECT_EQ(Commondata.level_number, level);
  }

  /// Plays the level that has just opened until the bot wins it, trying again from the lose panel; the
  /// stars of the win panel.
  int WinTheLevel(int level) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      Bot bot(game(), {}, 7 + attempt);
      const RunResult result = PlayToEnd(game(), bot);
      EXPECT_FALSE(result.stuck) << "level " << level;
      if (result.won) {
        Picture(fmt::format("won-{}", level));
        return result.stars;
      }
      if (result.stuck) break;
      Tap("PanelLose/ButtonRetry");
      game().Advance(0.5f);
    }
    ADD_FAILURE() << "the bot did not win level " << level;
    return 0;
  }

  /// Stars shown on a map button.
  static int StarsOnTheButton(int level) {
    int shown = 0;
    for (const char* mark : {"star01", "star02", "star03"}) {
      if (SceneObject* star = FindObject(std::to_string(level))->FindChild(mark); star && star->IsActive())
        ++shown;
    }
    return shown;
  }

  /// Waits for the map that a win's button leads to, and for its commit.
  void BackOnTheMap(std::string_view map, int level, int stars, int coins_before) {
    WaitForScene(map);
    EXPECT_EQ(data().getLevelStar(level), 0) << "the map commits the first win of level " << level;
    game().Advance(1);
    EXPECT_EQ(data().getLevelStar(level), stars) << level;
    // The last level of a chapter has its button on the map before.
    if (FindObject(std::to_string(level))) {
      EXPECT_EQ(StarsOnTheButton(level), stars) << level;
    }
    EXPECT_EQ(data().getCoinCountNumber() - coins_before, 10 * stars) << "the coins of level " << level;
    EXPECT_EQ(data().getLevelNumber(), level);
    Picture(fmt::format("map-after-{}", level));
  }

  static bool PanelSeen(int panel) {
    return Prefs::Get().GetInt(fmt::format("guide_Panel_{}_edit", panel)) == 1;
  }
};

TEST_F(RoadTest, FromAnEmptyFolderThroughTheFirstFiveLevelsAndBackAfterARestart) {
  Launch({.data_folder = folder.path()});
  StartFromTheTitle(kChapters[0].scene);
  EXPECT_EQ(Commondata.level_number, 1);
  EnterLevel(1);

  // Each level's tutorial panels, as a player meets them on the way.
  const std::vector<std::vector<int>> panels = {{1}, {2}, {8, 3}, {4}, {6, 5}};
  int colour_boosters = 0;
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(game().AdvanceUntil([] { return ShownTutorialStep() != nullptr; }, 15))
        << "level " << level << " opens its tutorial";
    game().Advance(1);  // The panel has come in.
    Picture(fmt::format("tutorial-level-{}", level));
    if (level == 5) colour_boosters = data().getNumClourBull();
    const int stars = WinTheLevel(level);
    ASSERT_GE(stars, 1);
    for (const int panel : panels[level - 1]) EXPECT_TRUE(PanelSeen(panel)) << "panel " << panel;
    if (level == 5) {
      // Three boosters come as the gift, and the first of them is loaded and shot at once.
      EXPECT_EQ(data().getNumClourBull(), colour_boosters + 2) << "the gift of level 5";
    }

    const int coins = data().getCoinCountNumber();
    if (level < 5) {
      Tap("PanelWin/ButtonNext");
      BackOnTheMap(kChapters[0].scene, level, stars, coins);
      IntoTheLevel(level + 1);
    } else {
      Tap("PanelWin/ButtonClose");
      BackOnTheMap(kChapters[0].scene, level, stars, coins);
      EXPECT_FALSE(Shown("PanelPlay")) << "the home button asks for no next level";
    }
  }

  std::vector<int> stars;
  for (int level = 1; level <= 5; ++level) stars.push_back(data().getLevelStar(level));
  const Keepings kept = Kept();
  game().Restart();
  StartFromTheTitle(kChapters[0].scene);
  EXPECT_EQ(Kept(), kept);
  EXPECT_EQ(data().getLevelNumber(), 5);
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(data().getLevelStar(level), stars[level - 1]) << level;
    EXPECT_EQ(StarsOnTheButton(level), stars[level - 1]) << level;
  }
  EXPECT_EQ(Commondata.level_number, 6) << "the map stands at the next level";
}

TEST_F(RoadTest, AFirstWinIsPaidOnceWhenPlayedAgainOrWhenTheGameClosesBeforeTheMap) {
  Launch({.data_folder = folder.path()});
  data().setLevelNumber(5);
  game().Restart();
  StartFromTheTitle(kChapters[0].scene);
  int coins = data().getCoinCountNumber();
  EnterLevel(6);
  const int first = WinTheLevel(6);
  Tap("PanelWin/ButtonReplay");
  const int again = WinTheLevel(6);
  ASSERT_GE(std::min(first, again), 1);
  Tap("PanelWin/ButtonNext");
  WaitForScene(kChapters[0].scene);
  game().Advance(1);
  const int best = std::max(first, again);
  EXPECT_EQ(data().getLevelStar(6), best);
  EXPECT_EQ(data().getCoinCountNumber() - coins, 10 * best) << "the stars are paid once, the best of them";

  // Closed as the map comes up, before it has committed the win.
  coins = data().getCoinCountNumber();
  IntoTheLevel(7);
  const int stars = WinTheLevel(7);
  ASSERT_GE(stars, 1);
  Tap("PanelWin/ButtonNext");
  WaitForScene(kChapters[0].scene);
  game().Restart();
  StartFromTheTitle(kChapters[0].scene);
  EXPECT_EQ(data().getLevelStar(7), stars);
  EXPECT_EQ(data().getCoinCountNumber() - coins, 10 * stars);
  EXPECT_EQ(StarsOnTheButton(7), stars);
  game().Restart();
  StartFromTheTitle(kChapters[0].scene);
  EXPECT_EQ(data().getCoinCountNumber() - coins, 10 * stars) << "and not again";
}

TEST_F(RoadTest, WithoutHeartsALevelsButtonLeadsToAHeartBoughtAndIntoTheLevel) {
  Launch({.data_folder = folder.path()});
  data().setLevelNumber(1);
  data().setHeartNumber(0);
  game().Restart();
  StartFromTheTitle(kChapters[0].scene);
  game().Tap(*FindObject("2"));
  game().Advance(0.5f);
  Picture("map-no-hearts");
  ASSERT_TRUE(Shown("PanelNoLives")) << "the press is answered";
  EXPECT_TRUE(Shown("NoLivesShade")) << "over a dimmed map, whose buttons it holds back";
  EXPECT_FALSE(Shown("PanelPlay"));
  Tap("PanelNoLives/ButtonHearts");
  Tap("PanelGetLives/EnoughLivesCoin/ButtonBuy");
  game().Advance(0.5f);
  EXPECT_EQ(data().getHeartNumber(), 1);
  EXPECT_EQ(data().getCoinCountNumber(), 0);
  Tap("PanelGetLives/ButtonClose");
  game().Advance(0.5f);
  EnterLevel(2);
}

TEST_F(RoadTest, WinningTheLastLevelOfTheFirstChapterLeadsOnToTheSecond) {
  Launch({.data_folder = folder.path()});
  data().setLevelNumber(104);
  game().Restart();
  StartFromTheTitle(kChapters[0].scene);
  EnterLevel(105);
  const int stars = WinTheLevel(105);
  ASSERT_GE(stars, 1);
  const int coins = data().getCoinCountNumber();
  Tap("PanelWin/ButtonNext");
  BackOnTheMap(kChapters[1].scene, 105, stars, coins);
  EXPECT_EQ(data().getLevelStar(105), stars);
  IntoTheLevel(106);
}

TEST_F(RoadTest, FinishingTheLastLevelShowsTheCompletionAndPaysOnce) {
  Launch({.data_folder = folder.path()});
  data().setLevelNumber(499);
  game().Restart();
  // The last level's own file is yet to be written: a board that clears the top row in a few shots.
  AddMemoryLevel({.type = GameType::kTopClearing,
                  .shots = 24,
                  .target = 11,
                  .grid = "1 1 2 2 3 3 4 4 1 1 2\n"
                          " 1 2 2 3 3 4 4 1 1 2\n"
                          "3 3 4 4 1 1 2 2 3 3 4\n"
                          " 3 4 4 1 1 2 2 3 3 4",
                  .number = G::GameMaxLevel});
  StartFromTheTitle(kChapters[4].scene);
  EnterLevel(G::GameMaxLevel);
  const int stars = WinTheLevel(G::GameMaxLevel);
  ASSERT_GE(stars, 1);
  EXPECT_FALSE(Shown("PanelWin/ButtonNext"));
  const int coins = data().getCoinCountNumber();
  Tap("PanelWin/ButtonFinish");
  WaitForScene(kChapters[4].scene);
  game().Advance(1);
  Picture("map-5-complete");
  EXPECT_TRUE(Shown("PanelComplete"));
  EXPECT_EQ(data().getLevelStar(G::GameMaxLevel), stars);
  EXPECT_EQ(data().getCoinCountNumber() - coins, 10 * stars);
  EXPECT_FALSE(Shown("PanelPlay"));
  Tap("PanelComplete/ButtonOk");
  game().Advance(0.5f);
  EXPECT_FALSE(Shown("PanelComplete"));
  EXPECT_FALSE(Commondata.UI_panel_show);

  const Keepings kept = Kept();
  game().Restart();
  StartFromTheTitle(kChapters[4].scene);
  game().Advance(1);
  EXPECT_EQ(Kept(), kept) << "nothing is paid again";
  EXPECT_EQ(data().getLevelStar(G::GameMaxLevel), stars);
}

}  // namespace
}  // namespace orbly
