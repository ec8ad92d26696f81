/*
 * Builds a list of named stops, each a recipe that brings the game to one screen or draws a sheet,
 * and makes a picture of each. TourStops puts the list together from the board tables and from
 * small helpers that open a level, tap and wait. RunTour hands the stops to a worker pool and
 * prints the results in list order. A step that fails throws through Require, and RunTour turns
 * that into the stop's line. Stops write to shared game state such as Player() and Commondata, so
 * each has to set up what it depends on.
 */
#include "playtest/tour.h"

#include <filesystem>
#include <optional>

#include "content/ads/ads.h"
#include "content/cats/cats.h"
#include "content/content.h"
#include "content/petroom/room_scene.h"
#include "driver/contact_sheets.h"
#include "driver/memory_level.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "model/constants.h"
#include "model/game_data_manager.h"
#include "petroom/ui_in_door_scene.h"
#include "platform/ads/test_ads.h"
#include "platform/base/log.h"
#include "platform/games/local_games_service.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/ui/transition.h"
#include "playtest/bot.h"
#include "playtest/level_sheet.h"
#include "playtest/sight.h"
#include "playtest/worker_pool.h"
#include "screens/level/panel_guide.h"
#include "screens/map/main_menu.h"
#include "services/house_ads/wexo_ad_manager.h"
#include "services/house_ads/wexo_ad_ui_manager.h"
#include "services/push_user_data.h"

namespace orbly {
namespace {

using enum GameType;

// Boards that show off each game type, each on a level whose scenery suits it, and the shots taken before
// the picture, as many as leave the level undecided.
struct Showcase {
  MemoryLevel board;
  int shots = 2;
};

// The {} in the middle row is the centre cell, filled by fmt::format with the kind a showcase
// wants: 53 for kRotatingMonster, 50 for kEnergyCore. Every second line starts with a space and
// has ten cells instead of eleven.
constexpr const char* kRound = R"(- - - 5 6 1 6 5 - - -
 - - 4 5 6 6 5 4 - -
- - 3 4 2 2 2 4 3 - -
 - 2 3 4 1 1 4 3 2 -
- 1 2 3 1 {} 1 3 2 1 -
 - 2 3 4 1 1 4 3 2 -
- - 3 4 2 2 2 4 3 - -
 - - 4 5 6 6 5 4 - -
- - - 5 6 1 6 5 - - -
)";

// TourStops keeps references to these entries in the stops it returns, so the table has to outlive
// them, as static storage does. A second board of the same type would share its stop name, and so
// its picture's path, with the first, and ShowcaseOf would not find it.
const Showcase kShowcases[] = {
    {{.type = kTimed,
      .shots = 20,
      .target = 90,
      .grid = "1 1 3 3 2 2 2 3 3 1 1\n 1 5 3 6 2 2 6 3 5 1\n5 5 6 6 4 4 4 6 6 5 5\n 2 6 6 4 1 1 4 6 6 2\n"
              "2 2 3 4 1 37 1 4 3 2 2\n 3 3 5 1 2 2 1 5 3 3\n- 3 5 5 2 46 2 5 5 3 -\n - 4 4 6 6 6 6 4 4 -\n"
              "- - 4 - 6 - 6 - 4 - -\n",
      .number = 7}},
    {{.type = kTopClearing,
      .shots = 26,
      .target = 8,
      .grid = "1 1 2 2 31 3 31 2 2 1 1\n 1 4 2 3 3 3 3 2 4 1\n4 4 5 5 3 34 3 5 5 4 4\n 6 5 5 2 2 2 2 5 5 6\n"
              "6 6 1 1 2 4 2 1 1 6 6\n - 3 1 4 4 4 4 1 3 -\n- 3 3 - 5 5 5 - 3 3 -\n - - - 5 6 6 5 - - -\n",
      .number = 35}},
    {{.type = kRescue,
      .shots = 24,
      .target = 3,
      .grid = "3 3 4 4 1 1 1 4 4 3 3\n 3 51 4 2 2 2 2 4 51 3\n5 5 2 2 6 6 6 2 2 5 5\n 5 1 1 6 51 6 6 1 1 5\n"
              "4 4 1 3 3 6 3 3 1 4 4\n - 4 2 2 3 3 2 2 4 -\n- - 2 5 5 - 5 5 2 - -\n",
      .number = 45}},
    {{.type = kRotatingMonster, .shots = 30, .target = 1, .grid = fmt::format(kRound, 53), .number = 60}},
    {{.type = kMonsterDrop,
      .shots = 25,
      .target = 3,
      .grid = "2 2 3 3 1 1 1 3 3 2 2\n 2 54 3 4 4 4 4 3 54 2\n5 104 104 4 6 6 6 4 103 103 5\n"
              " 1 5 6 6 2 2 6 6 5 1\n1 1 3 2 2 54 2 2 3 1 1\n - 3 3 5 105 105 5 3 3 -\n",
      .number = 20},
     0},
    {{.type = kPressure,
      .shots = 20,
      .target = 0,
      .grid = "4 4 1 1 2 2 2 1 1 4 4\n 4 3 1 2 5 5 2 1 3 4\n3 3 6 6 5 5 5 6 6 3 3\n 2 6 6 1 1 1 1 6 6 2\n"
              "2 2 4 4 1 3 1 4 4 2 2\n - 5 4 3 3 3 3 4 5 -\n",
      .number = 215}},
    {{.type = kEnergyCore, .shots = 30, .target = 1, .grid = fmt::format(kRound, 50), .number = 230}},
    {{.type = kTigerDrop,
      .shots = 25,
      .target = 1,
      .grid =
          "1 1 2 2 3 3 3 2 2 1 1\n 1 2 2 4 - - 4 2 2 1\n5 5 6 6 - 59 - 6 6 5 5\n 5 6 1 1 102 102 1 1 6 5\n"
          "3 3 1 2 2 5 2 2 1 3 3\n - 3 1 6 6 6 6 1 3 -\n",
      .number = 260},
     0},
    {{.type = kDragonDrop,
      .shots = 25,
      .target = 1,
      .grid = "4 4 5 5 1 1 1 5 5 4 4\n 4 5 3 3 6 6 3 3 5 4\n2 2 3 6 - - 6 6 3 2 2\n 2 1 1 - 60 - 3 1 1 2\n"
              "6 6 1 4 104 104 4 4 1 6 6\n - 5 5 1 1 1 1 5 5 -\n",
      .number = 275},
     0},
};

// The two sub-boards, a few shots in, and every kind at its real size: a sheet of the bubbles that stand
// alone, with room around the monsters that are wider than a cell, two of the pieces of several cells and
// one of the windmills.
struct NamedBoard {
  const char* name;
  MemoryLevel board;
};

const NamedBoard kSubBoardShowcases[] = {
    {"play-rotating",
     {.type = kTopClearing,
      .shots = 30,
      .target = 11,
      .grid = "1 1 2 2 3 3 4 4 1 1 2\n 1 2 2 3 3 4 4 1 1 2\n2 2 3 3 4 4 1 1 2 2 3\n\n\n\n\n\n- - - - - 80\n",
      .variant = BoardVariant::kRotating,
      .sub_grid = "\n\n- - - 1 2 3 4 - - - -\n - - 2 3 4 1 2 - - -\n- - 1 3 4 15 1 2 3 - -\n"
                  " - - 1 2 3 4 3 - - -\n- - - 4 1 2 3 - - - -\n - - - - 1 - - - - -\n"}},
    {"play-hanging",
     {.type = kRescue,
      .shots = 30,
      .target = 2,
      .grid = "1 1 2 82 3 3 4 84 1 1 2\n 1 2 2 3 - 4 4 1 1 2\n- - - - - 80 - - - - -\n",
      .variant = BoardVariant::kHangingBox,
      .sub_grid =
          "- - - 1 2 3 4 1 - - -\n - - 2 3 51 1 2 - - -\n- - - 3 4 5 1 2 - - -\n - - 1 2 3 51 - - - -\n"}},
};

const NamedBoard kKindSheets[] = {
    {"kinds",
     {.grid = "1 2 3 4 5 6 7 8 21 30 31\n 32 33 34 35 36 37 38 39 40 41\n42 43 44 45 46 51 52 61 62 63 210\n"
              " 22 23 24 25 26 27 28 64 65 66\n11 12 13 14 15 50 53 67 68 81 82\n 83 84 - - 85 86 - - 87 88\n"
              "- - - 59 - 54 - 60 - - -\n"}},
    {"kinds-pieces",
     {.grid = "- 58 58 - - 57 57 - 70 - 72\n - 55 - - 57 56 57 - 69 71\n- - - - - 57 57 - - - -\n"
              " - 73 - - - - - - 76 -\n- 74 - - - - - - - 77 -\n - 75 - - 98 - - - 78 -\n"
              "- - - - 97 99 - - - 210 -\n"}},
    {"kinds-beams",
     {.grid = "- - - 91 - - - 92 - - -\n - - - 94 - - 96 - - -\n- - - - - - - - - - -\n"
              " - - - 47 - - - - - -\n- - - - - - - 206 - - -\n - 93 - - - - - - 95 -\n"
              "- - - - - - - - - - -\n - - - 208 - - - 207 - -\n"}},
    {"kinds-windmills",
     {.grid =
          "31 31 31 31 31 31 31 31 31 31 31\n 49 49 - 49 49 - 49 49 - -\n49 48 49 49 201 49 49 202 49 - -\n"
          " 49 49 - 49 49 - 49 49 - -\n- - - - - - - - - - -\n 49 49 - 49 49 - 49 49 - -\n"
          "49 203 49 49 204 49 49 205 49 - -\n 49 49 - 49 49 - 49 49 - -\n"}},
};

// Falls back to the first entry, the timed board, for a type without a showcase, so a caller gets
// a board and no error.
const Showcase& ShowcaseOf(GameType type) {
  for (const Showcase& showcase : kShowcases) {
    if (showcase.board.type == type) return showcase;
  }
  return kShowcases[0];
}

// A level of `type` in the play scene, from the intro on.
void OpenShowcase(GameDriver& game, GameType type) {
  OpenMemoryLevel(game, ShowcaseOf(type).board);
}

// Boards that end a level at once, one way or the other.
constexpr const char* kOneShotWin = "- - - - 1 1 1";
// RunOutOfShots and RunOutOfTime play one shot at this board and count on the level staying unwon;
// their target of 3 goes with it.
constexpr const char* kStones = "31 31 31 31 31 31 31 31 31 31 31\n 31 1 2 3 4 5 6 1 2 31";

// Turns a step that did not come about into an exception, which ends the stop. RunTour prints the
// text after the stop's name, for example "panel-win: did not reach PanelWin".
void Require(bool reached, std::string_view what) {
  if (!reached) throw std::runtime_error("did not reach " + std::string(what));
}

// IsPlayersTurn stays false while a level panel is up, so this fails after a shot that ended the
// level. That is why the boards played by the bot must still be undecided after their last shot.
void WaitForTurn(GameDriver& game) {
  Require(game.AdvanceUntil(IsPlayersTurn), "the player's turn");
}

void WaitFor(GameDriver& game, std::string_view panel) {
  Require(game.AdvanceUntil([panel] { return GameDriver::FindShown(panel) != nullptr; }), panel);
  // Long enough for it to have slid in and settled.
  game.Advance(1.5f);
}

// Give the button with its parent's name, as in "PanelPause/ButtonQuit", where several panels may
// have one of that name. A failure names the button when the tap did not succeed, and the panel
// when the tap did but nothing opened.
void TapThrough(GameDriver& game, std::string_view button, std::string_view panel) {
  Require(game.TapNamed(button), button);
  WaitFor(game, panel);
}

// A few shots in, the finger held on the screen, so that the guide dots show.
void PlayAWhile(GameDriver& game, const MemoryLevel& board, int shots) {
  OpenMemoryLevel(game, board);
  Bot bot(game, {}, 3);
  for (int shot = 0; shot < shots; ++shot) {
    WaitForTurn(game);
    bot.TakeTurn();
  }
  // The wait after the last shot matters: a bubble must rest on the launcher before its position
  // is read and the finger goes down.
  WaitForTurn(game);
  const Sight sight = LookAtLevel();
  // The points are offsets from the launch point, turned into screen pixels for the touch: up and
  // to the left by (-120, 260), then (-90, 300). No release follows, so the finger is still down
  // when RunTour takes the picture.
  game.Press(game.DesignToScreen(sight.launch_point + Vec2(-120, 260)));
  game.DragTo(game.DesignToScreen(sight.launch_point + Vec2(-90, 300)));
  game.Advance(0.6f);
  game.DragTo(game.DesignToScreen(sight.launch_point + Vec2(-86, 300)));
}

void Pause(GameDriver& game) {
  OpenShowcase(game, kTopClearing);
  WaitForTurn(game);
  TapThrough(game, "PauseButton", "PanelPause");
}

// Loses a counted level by its one shot; the offer to go on is up.
void RunOutOfShots(GameDriver& game) {
  // The one shot uses up the level's whole supply while the target of 3 is still open, which is
  // what brings the offer.
  OpenMemoryLevel(game, {.type = kTopClearing, .shots = 1, .target = 3, .grid = kStones});
  WaitForTurn(game);
  Bot(game, {}, 1).Shoot(90);
  WaitFor(game, "PanelMoreShots");
}

void RunOutOfTime(GameDriver& game) {
  OpenMemoryLevel(game, {.type = kTimed, .target = 3, .grid = kStones});
  WaitForTurn(game);
  Bot(game, {}, 1).Shoot(90);
  WaitFor(game, "PanelMoreTime");
}

void Lose(GameDriver& game) {
  RunOutOfShots(game);
  TapThrough(game, "PanelMoreShots/ButtonClose", "PanelLose");
}

// The stand-ins of the advertising networks, as the boot scene adds them, with their first ads loaded.
void StartAds(GameDriver& game) {
  ProvideStandIns(game.engine());
  AddAdvertising();
  game.Advance(3 * kTestAdLoadSeconds);
}

// Links that bring the settings' and the pause panel's optional buttons.
constexpr const char* kLinks =
    R"({"links": {"store_web_prefix": "https://play.example.org/store/apps/details?id=",
                  "other_app": "https://play.example.org/store/apps/dev?id=1"}})";

GameDataManager& Player() {
  return *GameDataManager::Instance();
}

// A map with a panel of its screen open.
TourStop MapPanel(std::string name, std::function<void(GameDriver&)> open, std::string settings = "{}") {
  // The name gets its prefix here: "hearts" becomes the stop "panel-hearts". The map has a second
  // to come up before `open` runs, and the panel a second to settle after it. No panel is waited
  // for by name, so a check that the step worked has to be made in `open`.
  return {"panel-" + std::move(name),
          [open = std::move(open)](GameDriver& game) {
            game.Open(kChapters[0].scene);
            game.Advance(1);
            open(game);
            game.Advance(1);
          },
          std::move(settings)};
}

void TapOnMap(GameDriver& game, std::string_view button) {
  Require(game.TapNamed(button), button);
}

// The title, the map's panels, and every tutorial panel on the level that first shows it.
void AddRoadStops(std::vector<TourStop>& stops) {
  stops.push_back({"title", [](GameDriver& game) {
                     game.Open(kBootScene);
                     game.Advance(1.5f);
                   }});
  stops.push_back(
      {"panel-more-games",
       [](GameDriver& game) {
         game.Open(kBootScene);
         game.Advance(1);
         TapThrough(game, "ButtonMore", "PanelMore");
       },
       R"({"links.more_game_1": "https://play.example.org/a", "links.more_game_2": "https://b"})"});
  // Looked up when the stop runs, not when the list is built, because MapPanel opens the map, and
  // the menu with it, just before.
  const auto menu = [] { return MainMenu::Find(); };
  stops.push_back(MapPanel("hearts", [](GameDriver& game) {
    Player().AddHeartNumber(-2);
    game.Advance(0.5f);
    TapOnMap(game, "ButtonAddHeart");
  }));
  // As a level's button opens it: the panel brings its own dim.
  stops.push_back(MapPanel("map-no-hearts", [menu](GameDriver&) { Show(*menu()->NoLivesPanel); }));
  stops.push_back(MapPanel("video", [](GameDriver& game) { TapOnMap(game, "ButtonVideo"); }));
  stops.push_back(MapPanel("chapters", [](GameDriver& game) { TapOnMap(game, "ButtonChapters"); }));
  stops.push_back(MapPanel("tasks", [](GameDriver& game) { TapOnMap(game, "ButtonTasks"); }));
  stops.push_back(MapPanel("map-exit", [](GameDriver& game) { TapOnMap(game, "ButtonExit"); }));
  stops.push_back(
      MapPanel("restore", [menu](GameDriver&) { static_cast<RecoverHost*>(menu())->ShowRecoverPanel(); }));
  stops.push_back(MapPanel("complete", [menu](GameDriver&) { menu()->ShowCompleteLevel(); }));
  stops.push_back(MapPanel("rate", [menu](GameDriver&) {
    Show(*menu()->planbg);
    Show(*menu()->RatePanel);
  }));

  for (int level = 1; level <= G::GameMaxLevel; ++level) {
    const std::optional<GuideLevel> guide = GuideOf(level);
    if (!guide) continue;
    // `taps` is how many tutorials to get past: 0 waits for the first one and ends there; 1 waits,
    // taps its button and waits for the second. The lambda is copied into the stops with its
    // level, because they run after this loop has ended.
    const auto open = [level](GameDriver& game, int taps) {
      MemoryLevel board = ShowcaseOf(kTopClearing).board;
      board.number = level;
      board.tutorial = true;
      OpenMemoryLevel(game, board);
      for (int tap = 0; tap <= taps; ++tap) {
        if (tap > 0) Require(game.TapNamed("ButtonGotIt"), "the tutorial's button");
        WaitFor(game, "ButtonGotIt");
      }
    };
    stops.push_back({fmt::format("tutorial-{}", guide->panel), [open](GameDriver& game) { open(game, 0); }});
    // Zero means that the level has no second tutorial.
    if (const int second = SecondGuidePanel(level)) {
      stops.push_back({fmt::format("tutorial-{}", second), [open](GameDriver& game) { open(game, 1); }});
    }
  }
}

/// A chapter map a few levels in, with stars won on the levels behind.
void OpenMap(GameDriver& game, const Chapter& chapter) {
  // A chapter that starts at level 1 gives 7 here. The progress is set before the scene opens, so
  // that it is in place when the map comes up.
  const int reached = chapter.first_level + 6;
  Player().setLevelNumber(reached);
  // Spreads one to three stars over the map in turn: level 1 gets 2, level 2 gets 3, level 3 gets
  // 1.
  for (int level = 1; level <= reached; ++level) Player().setLevelStar(level, 1 + level % 3);
  game.Open(chapter.scene);
  game.Advance(1.5f);
}

// The pet room of a player half way through, with six cats in it and food in the pot.
void OpenPetRoom(GameDriver& game) {
  Player().setLevelNumber(250);
  // CloseUpOnACat looks for cat 7 in this room, so that number has to stay in the list.
  for (const int cat : {0, 3, 7, 12, 18, 21}) Player().SetCatSelectState(cat, 1);
  game.Open(kPetRoomScene);
  game.Advance(3);
  for (int portion = 0; portion < 2; ++portion) game.Tap(*UIInDoorScene::Instance->FoodPot);
  game.Advance(1);
}

void CloseUpOnACat(GameDriver& game) {
  OpenPetRoom(game);
  const SceneObject& cat = *UIInDoorScene::Instance->CurrentCats[7];
  // The head's centre is given in the cat's own space; it is taken to the world and then through
  // the camera to the pixel to tap. So the tap lands on the cat wherever it stands at that moment.
  game.Tap(Vec2(Camera::Main()->WorldToScreen(cat.ToWorld(kCatHeadSpot.centre))));
  WaitFor(game, "PanelCat");
}

enum Booster { kClean, kColour };

// A booster's shop, which opens when the player has none of it.
void OpenBoosterShop(GameDriver& game, Booster booster) {
  const bool clean = booster == kClean;
  // Both setters are given a change, not a total: with 3 in hand the argument is -3, which leaves
  // 0. This has to happen before the button is tapped, or the shop would not open.
  clean ? Player().setNumCleanBull(-Player().getNumCleanBull(), 0)
        : Player().setNumClourBull(-Player().getNumClourBull(), 0);
  OpenShowcase(game, kTopClearing);
  WaitForTurn(game);
  TapThrough(game, clean ? "ButtonClean" : "ButtonColor", clean ? "PanelClean" : "PanelColor");
}

// The house ads stand in while the network has none to give.
constexpr const char* kNoNetworkAds = R"({"ads": {"google_mode": "no_fill", "video_mode": "no_fill"}})";

// The pause panel, which puts the bottom banner up.
void PauseWithBanner(GameDriver& game) {
  // The ads come first, so that one is loaded by the time the pause panel asks for its banner.
  // With kNoNetworkAds as the stop's settings, the same steps end with a house banner.
  StartAds(game);
  Pause(game);
}

void WaitForTestAd(GameDriver& game) {
  Require(game.AdvanceUntil([] { return FindComponent<TestAdScreen>() != nullptr; }), "a test ad");
  game.Advance(1.5f);
}

// Signs in through the map's trophy button, which opens the leaderboard.
void OpenLeaderboard(GameDriver& game) {
  StartAds(game);
  OpenShowcase(game, kTopClearing);
  WaitForTurn(game);
  AddSignInButton(NewObject("SignIn"), {0, 0});
  const auto open = [&game] {
    Require(game.TapNamed("ButtonSignIn"), "the sign-in button");
    Require(game.AdvanceUntil([] { return FindComponent<LeaderboardScreen>() != nullptr; }),
            "the leaderboard");
    game.Advance(1.5f);
  };
  open();
  // Closed again, and opened once a level has been posted, so that the player has a rank among the rivals.
  game.PressBack();
  game.Advance(1);
  // Leaderboards() takes no argument, so the level is put into Commondata before the call.
  Commondata.level_number = 37;
  PushUserData::Instance()->Leaderboards();
  game.Advance(1);
  open();
}

}  // namespace

// The order of the list is the order in which RunTour prints the results. Stops cannot build on
// each other, since they are started as places come free. Names have to differ, because each
// becomes a file name.
std::vector<TourStop> TourStops(TourChoice choice) {
  std::vector<TourStop> stops;
  for (const Showcase& showcase : kShowcases) {
    // The number in the name is the game type's value, so a change to that enum renames the
    // pictures. The capture refers to the table's entry and not to a local of the loop, so it
    // still holds when the stop runs later.
    stops.push_back({"play-" + std::to_string(static_cast<int>(showcase.board.type)),
                     [&showcase](GameDriver& game) { PlayAWhile(game, showcase.board, showcase.shots); }});
  }
  for (const NamedBoard& showcase : kSubBoardShowcases) {
    stops.push_back({showcase.name, [&showcase](GameDriver& game) { PlayAWhile(game, showcase.board, 2); }});
  }
  for (const NamedBoard& sheet : kKindSheets) {
    stops.push_back({sheet.name, [&sheet](GameDriver& game) {
                       OpenMemoryLevel(game, sheet.board);
                       WaitForTurn(game);
                     }});
  }
  // Halfway up: the board rises under its ceiling.
  stops.push_back({"play-6-rising", [](GameDriver& game) {
                     // There is no wait for the player's turn here: the turn does not come before
                     // the board stands still, and by then the climb would be over.
                     OpenShowcase(game, kPressure);
                     game.Advance(3.2f);
                   }});
  for (const Chapter& chapter : kChapters) {
    stops.push_back(
        {"map-" + std::to_string(chapter.number), [&chapter](GameDriver& game) { OpenMap(game, chapter); }});
  }
  const std::vector<TourStop> panels{
      {"panel-play",
       [](GameDriver& game) {
         game.Open(kChapters[0].scene);
         game.Advance(0.5f);
         Require(game.TapNamed("1"), "the button of level 1");
         WaitFor(game, "PanelPlay");
       }},
      {"panel-intro",
       [](GameDriver& game) {
         OpenShowcase(game, kRescue);
         game.Advance(0.8f);
       }},
      {"panel-pause", Pause},
      {"panel-settings",
       [](GameDriver& game) {
         Pause(game);
         TapThrough(game, "PanelPause/ButtonSettings", "PanelSettings");
       }},
      {"panel-friends",
       [](GameDriver& game) {
         Pause(game);
         TapThrough(game, "PanelPause/ButtonSettings", "PanelSettings");
         TapThrough(game, "PanelSettings/ButtonFriends", "PanelFriends");
       },
       kLinks},
      {"panel-quit",
       [](GameDriver& game) {
         Pause(game);
         TapThrough(game, "PanelPause/ButtonQuit", "PanelQuit");
       }},
      {"panel-quit-after-a-shot",
       [](GameDriver& game) {
         OpenShowcase(game, kTopClearing);
         WaitForTurn(game);
         Bot(game, {}, 1).Shoot(90);
         WaitForTurn(game);
         TapThrough(game, "PauseButton", "PanelPause");
         TapThrough(game, "PanelPause/ButtonQuit", "PanelQuit");
       }},
      {"panel-win",
       [](GameDriver& game) {
         // The three bubbles of kOneShotWin go with the target of 3, so one shot decides the
         // level. The two seconds at the end come on top of the 1.5 in WaitFor, 3.5 in all.
         OpenMemoryLevel(game, {.type = kTopClearing, .shots = 20, .target = 3, .grid = kOneShotWin});
         WaitForTurn(game);
         Bot(game, {}, 1).Shoot(90);
         WaitFor(game, "PanelWin");
         game.Advance(2);
       }},
      {"panel-more-shots", RunOutOfShots},
      {"panel-more-shots-video",
       [](GameDriver& game) {
         StartAds(game);
         RunOutOfShots(game);
       }},
      {"panel-more-time", RunOutOfTime},
      {"panel-more-time-video",
       [](GameDriver& game) {
         StartAds(game);
         RunOutOfTime(game);
       }},
      {"panel-no-coin",
       [](GameDriver& game) {
         // AddCoinNumber takes a change, so the negated balance empties the purse: 500 coins less
         // 500. It is done before the purchase is tried, which then leads to PanelNoCoin.
         Player().AddCoinNumber(-Player().getCoinCountNumber());
         RunOutOfShots(game);
         TapThrough(game, "PanelMoreShots/BuyBubbleOk/ButtonBuy", "PanelNoCoin");
       }},
      {"panel-lose", Lose},
      {"panel-lose-video",
       [](GameDriver& game) {
         StartAds(game);
         // An interstitial has been shown already, so that none comes before the panel.
         Commondata.isAdsShowed = true;
         Lose(game);
       }},
      {"panel-no-hearts",
       [](GameDriver& game) {
         Lose(game);
         // Done after the loss, so that the count read here is what is left at that moment and the
         // sum comes out at 0.
         Player().AddHeartNumber(-Player().getHeartNumber());
         TapThrough(game, "PanelLose/ButtonRetry", "PanelNoLife");
       }},
      {"panel-clean", [](GameDriver& game) { OpenBoosterShop(game, kClean); }},
      {"panel-clean-video",
       [](GameDriver& game) {
         StartAds(game);
         OpenBoosterShop(game, kClean);
       }},
      {"panel-color", [](GameDriver& game) { OpenBoosterShop(game, kColour); }},
      {"panel-color-too-few-coins",
       [](GameDriver& game) {
         // setCoinCountNumber sets the balance itself, in contrast to AddCoinNumber: with a price
         // of 10 the player would hold 9.
         Player().setCoinCountNumber(G::price_props - 1);
         OpenBoosterShop(game, kColour);
       }},
      {"room", OpenPetRoom},
      {"room-select",
       [](GameDriver& game) {
         OpenPetRoom(game);
         TapThrough(game, "ButtonCats", "PanelSelect");
       }},
      {"room-closeup", CloseUpOnACat},
      {"panel-load-failure",
       [](GameDriver& game) {
         // The game logs the missing file, which here is missing on purpose.
         Log::SetThreshold(Log::Level::kOff);
         Resources::Get().SetTextFolder("");
         Commondata.level_number = 7;
         // Opened by the scene's name and not through OpenMemoryLevel, which would supply a board:
         // here it is the loading of the level that has to fail. The folder and the level number
         // are therefore set beforehand.
         game.Open("MainPlayScene");
         WaitFor(game, "PanelLoadFailure");
       }},
  };
  stops.insert(stops.end(), panels.begin(), panels.end());
  AddRoadStops(stops);
  const std::vector<TourStop> ads{
      {"ad-banner", PauseWithBanner},
      {"ad-interstitial",
       [](GameDriver& game) {
         StartAds(game);
         OpenMemoryLevel(game, {.type = kTopClearing, .shots = 20, .target = 3, .grid = kOneShotWin});
         WaitForTurn(game);
         Bot(game, {}, 1).Shoot(90);
         WaitFor(game, "PanelWin");
         Require(game.TapNamed("PanelWin/ButtonNext"), "the next level");
         WaitForTestAd(game);
       }},
      {"ad-rewarded-video",
       [](GameDriver& game) {
         StartAds(game);
         RunOutOfShots(game);
         Require(game.TapNamed("PanelMoreShots/BuyBubbleSet/ButtonVideo"), "the video button");
         WaitForTestAd(game);
       }},
      {"ad-house-banner", PauseWithBanner, kNoNetworkAds},
      {"ad-house-fullscreen",
       [](GameDriver& game) {
         PauseWithBanner(game);
         // Asked first, so that an ad that is not ready gives this stop a failure line and not a
         // picture of the bare pause panel.
         Require(WEXOAdUIManager::Instance()->IsFullscreenAdReady(), "a fullscreen house ad");
         WEXOAdUIManager::Instance()->ShowFullscreenAd();
         game.Advance(1);
       },
       kNoNetworkAds},
      {"ad-house-halfscreen",
       [](GameDriver& game) {
         PauseWithBanner(game);
         // As the ad server gives one, with its pictures downloaded.
         WEXOAdManager& client = *WEXOAdManager::Instance();
         // The ad is filled in before the event that announces it is raised, and shown after that.
         // No game time passes between the two calls, so whatever the listeners prepare has to be
         // done within Raise.
         client.fullscreenAd = AdData{.id = 2,
                                      .app_name = "Lantern Pond",
                                      .image_half_url = "/pictures/pond_half.png",
                                      .link_url = "https://games.example/lantern-pond",
                                      .iconTexture = Sprite("house_ads/pond_icon"),
                                      .imageTexture = Sprite("house_ads/pond_half")};
         client.OnFullscreenAdInit.Raise();
         WEXOAdUIManager::Instance()->ShowFullscreenAd();
         game.Advance(1);
       },
       kNoNetworkAds},
      {"leaderboard", OpenLeaderboard},
  };
  stops.insert(stops.end(), ads.begin(), ads.end());
  stops.push_back({"sheet-backgrounds", OpenBackgroundSheet});
  stops.push_back({"sheet-cats", OpenCatSheet});
  for (const Chapter& chapter : kChapters) {
    if (!choice.level_sheets) break;
    // `draw` takes the place of `reach`: RunTour calls it with the picture's path and makes no
    // driver, so the empty `reach` is not called.
    stops.push_back({.name = fmt::format("sheet-levels-{}", chapter.number),
                     .reach = {},
                     .draw = [&chapter](const std::string& path) {
                       DrawLevelSheet(chapter.first_level, chapter.last_level, {}, path);
                     }});
  }
  return stops;
}

bool RunTour(std::span<const TourStop> stops, const std::string& folder, Vec2 size, std::ostream& out) {
  std::filesystem::create_directories(folder);
  // What each stop said: the picture's path, or why there is none. Printed in the order of the stops.
  std::vector<std::optional<std::string>> said(stops.size());
  bool all = true;
  WorkerPool pool(0, out);
  std::size_t next_stop = 0;
  std::size_t next_line = 0;
  // A job is running whenever WaitForOne is called: the loop goes on while a line is missing, and
  // that stop is either under way or held back by a full pool. An empty list skips the loop and
  // returns true.
  while (next_line < stops.size()) {
    for (; next_stop < stops.size() && pool.HasPlace(); ++next_stop) {
      // The job refers to the stops and the folder, which belong to the caller and outlive the
      // pool. An empty text means success, so a failure has to bring a reason that is not empty.
      pool.Start(next_stop, [&stop = stops[next_stop], &folder, size]() -> std::string {
        const std::string path = folder + "/" + stop.name + ".png";
        if (stop.draw) {
          stop.draw(path);
          return {};
        }
        GameDriver game({.screen = size, .settings = stop.settings});
        try {
          stop.reach(game);
        } catch (const std::runtime_error& failure) {
          return failure.what();
        }
        game.Screenshot(path);
        return {};
      });
    }
    const WorkerPool::Ended ended = pool.WaitForOne();
    const TourStop& stop = stops[ended.job];
    // Both parts count: a job may break down without any text, and one that ran to its end may
    // still bring a reason.
    const bool taken = ended.done && ended.text.empty();
    all &= taken;
    said[ended.job] = taken ? folder + "/" + stop.name + ".png" : stop.name + ": " + ended.text;
    for (; next_line < stops.size() && said[next_line]; ++next_line) out << *said[next_line] << std::endl;
  }
  return all;
}

}  // namespace orbly
