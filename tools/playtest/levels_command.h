#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "playtest/level_run.h"

namespace orbly {

/// Plays each level of a range a number of times, each run in a process of its own, on all cores.
struct LevelsCommand {
  int first = 1;
  int last = 1;
  int seeds = 1;
  std::uint64_t first_seed = 1;
  std::string levels_dir;
  BotStyle style;
  int jobs = 0;  ///< Runs at once; 0: one a core.
};

/// Prints one JSON line a level, in the order of the levels, each as soon as its runs are over.
void RunLevels(const LevelsCommand& command, std::ostream& out);

/// The line of a level: its mode and board variant, the runs, wins and stuck runs, the stars of each win
/// and the game time of all runs; `error` when it did not load or a run broke down.
std::string LevelLine(int level, std::span<const RunResult> runs);

}  // namespace orbly
