/*
 * Spreads the runs of a range of levels over worker processes and prints one JSON line for each
 * level. A worker plays one run and hands its result back as JSON text, which this process parses
 * and files under the run's level and slot. Runs may end in any order, so a line is held back
 * until its level and those before it are complete.
 */
#include "playtest/levels_command.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/base/log.h"
#include "playtest/worker_pool.h"

namespace orbly {
namespace {

using Json = nlohmann::ordered_json;

struct RunTask {
  int level;
  std::uint64_t seed;
  std::size_t slot;  ///< Among the runs of its level.
};

// The enums travel as integers. FromJson looks up the same keys with at(), which throws when one
// is missing, so a field has to be added to both functions together.
Json ToJson(const RunResult& run) {
  return {{"loaded", run.loaded},
          {"won", run.won},
          {"stuck", run.stuck},
          {"stars", run.stars},
          {"game_seconds", run.game_seconds},
          {"mode", static_cast<int>(run.mode)},
          {"variant", static_cast<int>(run.variant)},
          {"error", run.error}};
}

RunResult FromJson(const Json& json) {
  return {.loaded = json.at("loaded"),
          .won = json.at("won"),
          .stuck = json.at("stuck"),
          .stars = json.at("stars"),
          .game_seconds = json.at("game_seconds"),
          .mode = static_cast<GameType>(json.at("mode").get<int>()),
          .variant = static_cast<BoardVariant>(json.at("variant").get<int>()),
          .error = json.at("error")};
}

// Turns any ending of a worker into a result. The parse runs with exceptions off, so unreadable
// text gives a discarded value and falls through to the broken result. That result keeps `loaded`
// true, so LevelLine counts it as a run that broke down and not as a level that failed to load.
RunResult ResultOf(const WorkerPool::Ended& ended, const RunTask& task) {
  if (ended.done) {
    const Json json = Json::parse(ended.text, nullptr, false);
    if (!json.is_discarded()) return FromJson(json);
  }
  RunResult broken;
  broken.error = fmt::format("the run of seed {} {}", task.seed, ended.done ? "said nothing" : ended.text);
  return broken;
}

}  // namespace

// Needs at least one run, as it falls back on the front one. A single run that did not load
// replaces the whole line with its error, without any totals.
std::string LevelLine(int level, std::span<const RunResult> runs) {
  const auto failed =
      std::find_if(runs.begin(), runs.end(), [](const RunResult& run) { return !run.loaded; });
  if (failed != runs.end()) return Json{{"level", level}, {"error", failed->error}}.dump();

  Json stars = Json::array();
  int wins = 0;
  int stuck = 0;
  double seconds = 0;
  std::string error;
  for (const RunResult& run : runs) {
    if (run.won) {
      ++wins;
      // Wins alone add an entry, in the order of the runs, so the array is as long as `wins`.
      stars.push_back(run.stars);
    }
    stuck += run.stuck;
    seconds += run.game_seconds;
    // Keeps the first error, in the order of the seeds; later ones are not printed.
    if (error.empty()) error = run.error;
  }
  // A run that broke down knows nothing of the level.
  const auto sound =
      std::find_if(runs.begin(), runs.end(), [](const RunResult& run) { return run.error.empty(); });
  const RunResult& first = sound != runs.end() ? *sound : runs.front();
  // The time is rounded to tenths: 12.34 becomes 123.4, then 123, then 12.3.
  Json line{{"level", level},
            {"mode", static_cast<int>(first.mode)},
            {"variant", static_cast<int>(first.variant)},
            {"runs", runs.size()},
            {"wins", wins},
            {"stuck", stuck},
            {"stars", stars},
            {"game_seconds", std::round(seconds * 10) / 10}};
  if (!error.empty()) line["error"] = error;
  return line.dump();
}

void RunLevels(const LevelsCommand& command, std::ostream& out) {
  std::vector<RunTask> tasks;
  for (int level = command.first; level <= command.last; ++level) {
    for (int run = 0; run < command.seeds; ++run) {
      // With a first seed of 5 and three runs, each level gets seeds 5, 6 and 7 in slots 0, 1 and
      // 2.
      tasks.push_back(
          {level, command.first_seed + static_cast<std::uint64_t>(run), static_cast<std::size_t>(run)});
    }
  }
  // An empty optional marks a run that is not over yet, which is what holds its level's line back.
  std::map<int, std::vector<std::optional<RunResult>>> results;
  for (int level = command.first; level <= command.last; ++level) {
    results[level].resize(static_cast<std::size_t>(command.seeds));
  }

  WorkerPool pool(command.jobs, out);
  std::size_t next_task = 0;
  int next_line = command.first;
  while (next_line <= command.last) {
    for (; next_task < tasks.size() && pool.HasPlace(); ++next_task) {
      const RunTask& task = tasks[next_task];
      // The task is captured by value, so the job does not depend on the loop's reference. The
      // returned text is what ResultOf parses.
      pool.Start(next_task, [&command, task] {
        // What went wrong is in the line; the game's own log would bury the lines of the other levels.
        Log::SetThreshold(Log::Level::kOff);
        return ToJson(PlayLevel({.level = task.level,
                                 .seed = task.seed,
                                 .style = command.style,
                                 .levels_dir = command.levels_dir}))
            .dump();
      });
    }
    const WorkerPool::Ended ended = pool.WaitForOne();
    const RunTask& task = tasks[ended.job];
    results[task.level][task.slot] = ResultOf(ended, task);

    // If level 2 ends before level 1, nothing is printed until the last run of level 1 is in; then
    // both lines come out in one go.
    for (; next_line <= command.last; ++next_line) {
      const auto& level = results[next_line];
      if (!std::all_of(level.begin(), level.end(), [](const auto& run) { return run.has_value(); })) break;
      std::vector<RunResult> runs;
      for (const auto& run : level) runs.push_back(*run);
      out << LevelLine(next_line, runs) << std::endl;
    }
  }
}

}  // namespace orbly
