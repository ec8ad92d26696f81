#pragma once

#include <cstdint>
#include <string>

#include "model/level_mode.h"
#include "playtest/bot.h"

namespace orbly {

/// How one attempt at a level ended.
struct RunResult {
  bool loaded = true;
  bool won = false;
  /// Undecided, and nothing that the player could do for a long while.
  bool stuck = false;
  int stars = 0;  ///< Shown on the win panel.
  double game_seconds = 0;
  GameType mode = GameType::kNone;
  BoardVariant variant = BoardVariant::kPlain;
  std::string error;
};

/// The game time without anything to do after which a run counts as stuck.
inline constexpr float kStuckSeconds = 30;

/// Plays the level that the play scene has just opened, from its intro to the win or lose panel: shoots
/// whenever it is the player's turn and declines the offers to go on.
RunResult PlayToEnd(GameDriver& game, Bot& bot);

/// One attempt at a level, in a game of its own started from `seed`, with nothing kept.
struct LevelRun {
  int level = 1;
  std::uint64_t seed = 1;
  BotStyle style;
  std::string levels_dir;  ///< Empty: the game's own levels.
};
RunResult PlayLevel(const LevelRun& run);

}  // namespace orbly
