#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include "playtest/monkey.h"

namespace orbly {

/// Runs the monkey from a number of seeds, each run in a process of its own, on all cores.
struct MonkeyCommand {
  std::uint64_t seed = 1;  ///< Of the first run; the others follow it.
  double minutes = 10;     ///< Of game time, for each run.
  int runs = 1;
  int jobs = 0;  ///< Runs at once; 0: one a core.
};

/// Plays one run in this process.
using MonkeyPlay = std::function<MonkeyResult(const MonkeyRun&, MonkeyTrace*)>;

/// Prints one JSON line a run, in the order of the seeds, each with the command that repeats it when it met
/// a fault or broke down. True when every run held up.
bool RunMonkey(const MonkeyCommand& command, std::ostream& out, const MonkeyPlay& play = PlayMonkey);

/// The line of a run; `repeat` is added when it met a fault.
std::string MonkeyLine(const MonkeyRun& run, const MonkeyResult& result);

}  // namespace orbly
