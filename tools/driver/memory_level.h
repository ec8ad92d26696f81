#pragma once

#include <string>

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
};

/// Makes `level` the game's level `number`, in place of its files.
void AddMemoryLevel(int number, const MemoryLevel& level);

}  // namespace orbly
