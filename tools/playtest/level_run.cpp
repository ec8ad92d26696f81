#include "playtest/level_run.h"

#include <array>
#include <utility>

#include "model/commondata.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "play/bubble_manager.h"
#include "playtest/sight.h"

namespace orbly {
namespace {

// Long enough for the last star of the win panel to have come in.
constexpr float kStarsSettle = 3;

// The panels that come up during a level and the button that a player who plays on without paying taps.
constexpr std::pair<std::string_view, const char*> kPanelsToPass[] = {
    {"PanelMoreShots", "PanelMoreShots/ButtonClose"},
    {"PanelMoreTime", "PanelMoreTime/ButtonClose"},
};

const char* ButtonToPass(std::string_view panel) {
  for (const auto& [name, button] : kPanelsToPass) {
    if (name == panel) return button;
  }
  return nullptr;
}

int StarsShown(GameDriver& game) {
  game.Advance(kStarsSettle);
  constexpr std::array kStars{"winStarLeft", "winStarMiddle", "winStarRight"};
  int stars = 0;
  for (const char* star : kStars) stars += GameDriver::FindShown(star) != nullptr;
  return stars;
}

}  // namespace

RunResult PlayToEnd(GameDriver& game, Bot& bot) {
  RunResult result;
  result.mode = Commondata.current_game_type;
  result.variant = Commondata.current_game_addType;
  const double start = Time::Now();
  double last_chance = start;
  while (true) {
    // Every panel pauses the level, so only a paused or decided level needs looking over for one.
    const BubbleManager* const level = BubbleManager::Find();
    const bool held = Commondata.game_is_pause || !level || level->iswinorlose();
    const std::string_view panel = held ? ShownLevelPanel() : std::string_view();
    if (panel == "PanelWin") {
      result.won = true;
      result.stars = StarsShown(game);
      break;
    }
    if (panel == "PanelLose") break;
    if (panel == "PanelLoadFailure") {
      result.loaded = false;
      result.error = "the level could not be loaded";
      break;
    }
    if (const char* button = ButtonToPass(panel)) {
      if (bot.Choose(button)) last_chance = Time::Now();
    } else if (const char* step = ShownTutorialStep()) {
      if (bot.Choose(step)) last_chance = Time::Now();
    } else if (IsPlayersTurn()) {
      if (bot.TakeTurn()) last_chance = Time::Now();
    }
    if (Time::Now() - last_chance > kStuckSeconds) {
      result.stuck = true;
      break;
    }
    game.Step();
  }
  result.game_seconds = Time::Now() - start;
  return result;
}

RunResult PlayLevel(const LevelRun& run) {
  const LogCapture log;
  GameDriver game({.seed = run.seed});
  if (!run.levels_dir.empty()) Resources::Get().SetTextFolder(run.levels_dir);
  Commondata.level_number = run.level;
  game.Open("MainPlayScene");
  Bot bot(game, run.style, run.seed);
  RunResult result = PlayToEnd(game, bot);
  // The log says which file is missing or where it breaks its format.
  if (!result.loaded && !log.lines().empty()) result.error += ": " + log.lines().front();
  return result;
}

}  // namespace orbly
