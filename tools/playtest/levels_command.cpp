#include "playtest/levels_command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/base/log.h"

namespace orbly {
namespace {

using Json = nlohmann::ordered_json;

struct RunTask {
  int level;
  std::uint64_t seed;
  std::size_t slot;  ///< Among the runs of its level.
};

struct Worker {
  pid_t id;
  RunTask task;
  int output;  ///< The read end of its pipe.
};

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

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

// Runs the task in a child process, which writes its result to a pipe and ends. The result is far smaller
// than a pipe holds, so the child never waits for it to be read.
Worker Start(const LevelsCommand& command, const RunTask& task, std::ostream& out) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) Fatal("No pipe for a worker");
  // What the parent has printed must not be printed again by the child.
  out.flush();
  const pid_t child = fork();
  if (child < 0) Fatal("No worker process");
  if (child == 0) {
    close(pipe_ends[0]);
    // What went wrong is in the line; the game's own log would bury the lines of the other levels.
    Log::SetThreshold(Log::Level::kOff);
    const RunResult result = PlayLevel(
        {.level = task.level, .seed = task.seed, .style = command.style, .levels_dir = command.levels_dir});
    const std::string text = ToJson(result).dump();
    const bool written = write(pipe_ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 1);
  }
  close(pipe_ends[1]);
  return {child, task, pipe_ends[0]};
}

RunResult Collect(int status, int output, const RunTask& task) {
  const std::string text = ReadAll(output);
  close(output);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_discarded()) return FromJson(json);
  }
  RunResult broken;
  broken.error = WIFSIGNALED(status)
                     ? fmt::format("the run of seed {} ended on signal {}", task.seed, WTERMSIG(status))
                     : fmt::format("the run of seed {} failed", task.seed);
  return broken;
}

}  // namespace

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
      stars.push_back(run.stars);
    }
    stuck += run.stuck;
    seconds += run.game_seconds;
    if (error.empty()) error = run.error;
  }
  // A run that broke down knows nothing of the level.
  const auto sound =
      std::find_if(runs.begin(), runs.end(), [](const RunResult& run) { return run.error.empty(); });
  const RunResult& first = sound != runs.end() ? *sound : runs.front();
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
      tasks.push_back(
          {level, command.first_seed + static_cast<std::uint64_t>(run), static_cast<std::size_t>(run)});
    }
  }
  const int jobs =
      command.jobs > 0 ? command.jobs : static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
  std::map<int, std::vector<std::optional<RunResult>>> results;
  for (int level = command.first; level <= command.last; ++level) {
    results[level].resize(static_cast<std::size_t>(command.seeds));
  }

  std::map<pid_t, Worker> running;
  std::size_t next_task = 0;
  int next_line = command.first;
  while (next_line <= command.last) {
    while (next_task < tasks.size() && static_cast<int>(running.size()) < jobs) {
      const Worker worker = Start(command, tasks[next_task++], out);
      running.emplace(worker.id, worker);
    }
    int status = 0;
    pid_t ended = 0;
    while ((ended = wait(&status)) < 0 && errno == EINTR) {
    }
    const auto found = running.find(ended);
    if (found == running.end()) Fatal("A worker that was not started has ended");
    const Worker worker = found->second;
    running.erase(found);
    results[worker.task.level][worker.task.slot] = Collect(status, worker.output, worker.task);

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
