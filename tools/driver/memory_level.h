#pragma once

#include <string>

#include "driver/game_driver.h"
#include "model/level_mode.h"

namespace orbly {

/// A level that exists only in memory, written as its files would be.
struct MemoryLevel {
  GameType type = GameType::kRescue;
  int shots = 20;
  int target = 9;
  std::string grid;
  BoardVariant variant = BoardVariant::kPlain;
  std::string sub_grid;
  int number = 7;         ///< Which also picks its scenery. Level 7 has no tutorial.
  bool tutorial = false;  ///< Shows the tutorial of its number; without, every tutorial counts as seen.
};

/// Takes every tutorial panel as already shown, so that a level opens on its board.
void MarkEveryTutorialSeen();
/// Makes `level` the game's level of its number, in place of that level's files.
void AddMemoryLevel(const MemoryLevel& level);
/// Opens the play scene on `level`, with no level files to be read; its intro has just begun.
void OpenMemoryLevel(GameDriver& game, const MemoryLevel& level);

}  // namespace orbly
