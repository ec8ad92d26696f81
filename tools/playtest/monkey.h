#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "driver/game_driver.h"

namespace orbly {

/// One run of the monkey: the whole game, from saved progress made from its seed, for a span of game time.
struct MonkeyRun {
  std::uint64_t seed = 1;
  double minutes = 10;
};

/// What the monkey did, and the first fault that it met.
struct MonkeyResult {
  int steps = 0;
  double game_seconds = 0;
  std::string ads_mode;  ///< Of both networks, as "google/video".
  int start_level = 0;   ///< The highest level won in the progress that it started from.
  int end_level = 0;     ///< And at the end.
  /// The game time spent in each scene, counted whole for a step in which it was left.
  std::map<std::string, double> scene_seconds;
  int restarts = 0;  ///< Of the application, after it quit.
  /// Empty when the game held up. Otherwise what went wrong, at step `step` (counted from 1), which did
  /// `action`.
  std::string fault;
  int step = 0;
  std::string action;
};

/// A screen on which nothing that the monkey does changes anything for this long has no way on.
inline constexpr double kNoWayOnSeconds = 60;

/// Where a run writes, as it goes, the step that it is taking, so that a run that breaks down can still be
/// told where: a place that outlives the process, such as shared memory.
struct MonkeyTrace {
  int step = 0;
  double game_seconds = 0;
  char action[160] = {};
};

/// Plays the run in this process, in a data folder of its own that it removes afterwards.
MonkeyResult PlayMonkey(const MonkeyRun& run, MonkeyTrace* trace = nullptr);

/// How a monkey is let loose on a game.
struct MonkeyLeash {
  std::uint64_t seed = 1;
  double seconds = 60;  ///< Of game time.
  /// Starts the application, at first and after it quits.
  std::function<void(GameDriver&)> start;
};

/// Plays `game` at random, and checks it after every step.
MonkeyResult Unleash(GameDriver& game, const MonkeyLeash& leash, MonkeyTrace* trace = nullptr);

}  // namespace orbly
