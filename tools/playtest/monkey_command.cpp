/*
 * Runs the random player once for each seed in worker processes and prints one JSON line a run, in
 * the order of the seeds. A run that finishes sends its result back as JSON text. One that breaks
 * down is described from its trace, which it kept up to date in memory shared with this process.
 * The answer is true only if no run has a fault.
 */
#include "playtest/monkey_command.h"

#include <sys/mman.h>

#include <fmt/core.h>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/base/log.h"
#include "playtest/worker_pool.h"

namespace orbly {
namespace {

using Json = nlohmann::ordered_json;

double Tenths(double seconds) {
  return std::round(seconds * 10) / 10;
}

Json ToJson(const MonkeyResult& result) {
  return {{"steps", result.steps},         {"game_seconds", result.game_seconds},
          {"ads_mode", result.ads_mode},   {"start_level", result.start_level},
          {"end_level", result.end_level}, {"scene_seconds", result.scene_seconds},
          {"restarts", result.restarts},   {"fault", result.fault},
          {"step", result.step},           {"action", result.action}};
}

// Reads the keys that ToJson writes; at() throws on a missing one, so the two have to change
// together.
MonkeyResult FromJson(const Json& json) {
  return {.steps = json.at("steps"),
          .game_seconds = json.at("game_seconds"),
          .ads_mode = json.at("ads_mode"),
          .start_level = json.at("start_level"),
          .end_level = json.at("end_level"),
          .scene_seconds = json.at("scene_seconds"),
          .restarts = json.at("restarts"),
          .fault = json.at("fault"),
          .step = json.at("step"),
          .action = json.at("action")};
}

// The traces of all runs, in memory that the worker processes share with this one.
class SharedTraces {
 public:
  // Has to be made before the workers start, so that they inherit the mapping; MAP_SHARED then
  // makes their writes visible here. The count must be above zero, as mmap refuses an empty
  // length.
  explicit SharedTraces(std::size_t count) : count_(count) {
    void* memory = mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) Fatal("No shared memory for the monkey's traces");
    traces_ = new (memory) MonkeyTrace[count];
  }
  // MonkeyTrace has nothing to destroy, so giving the pages back is enough.
  ~SharedTraces() { munmap(traces_, Bytes()); }
  SharedTraces(const SharedTraces&) = delete;
  SharedTraces& operator=(const SharedTraces&) = delete;

  MonkeyTrace& operator[](std::size_t run) { return traces_[run]; }

 private:
  std::size_t Bytes() const { return count_ * sizeof(MonkeyTrace); }

  std::size_t count_;
  MonkeyTrace* traces_ = nullptr;
};

// A run that broke down, told by the last step that it began.
MonkeyResult BrokenDown(const WorkerPool::Ended& ended, const MonkeyTrace& trace) {
  // The trace holds just the step, the time before that step and its action, so the advertising
  // mode, the levels and the scene times keep their defaults.
  return {.steps = trace.step,
          .game_seconds = trace.game_seconds,
          .fault = ended.done ? "the run said nothing" : "the game " + ended.text,
          .step = trace.step,
          .action = trace.action};
}

}  // namespace

std::string MonkeyLine(const MonkeyRun& run, const MonkeyResult& result) {
  Json line{{"seed", run.seed}, {"minutes", run.minutes}};
  // Kept in a variable because items() refers to the object it is called on; before C++23 a
  // temporary would be gone by the time the loop runs.
  const Json fields = ToJson(result);
  for (const auto& [key, value] : fields.items()) {
    // A run without a fault has no step or action to report, so these keys are left out, not
    // printed empty.
    if (result.fault.empty() && (key == "fault" || key == "step" || key == "action")) continue;
    line[key] = value;
  }
  line["game_seconds"] = Tenths(result.game_seconds);
  // `seconds` refers to the value inside `line`, so the assignment rounds it in place.
  for (auto& [scene, seconds] : line["scene_seconds"].items()) seconds = Tenths(seconds.get<double>());
  if (!result.fault.empty()) {
    // Seed and minutes are what defines a run, so this command starts the same one alone: the
    // third run from seed 10 is repeated with seed 12.
    line["repeat"] = fmt::format("orbly-playtest monkey --seed {} --minutes {}", run.seed, run.minutes);
  }
  return line.dump();
}

bool RunMonkey(const MonkeyCommand& command, std::ostream& out, const MonkeyPlay& play) {
  const auto runs = static_cast<std::size_t>(command.runs);
  SharedTraces traces(runs);
  std::vector<std::optional<std::string>> lines(runs);
  const auto run_of = [&command](std::size_t job) {
    return MonkeyRun{.seed = command.seed + job, .minutes = command.minutes};
  };

  bool held_up = true;
  WorkerPool pool(command.jobs, out);
  std::size_t next_run = 0;
  std::size_t next_line = 0;
  while (next_line < runs) {
    for (; next_run < runs && pool.HasPlace(); ++next_run) {
      // The run and its number are copied because `next_run` moves on; the traces and `play` are
      // referred to, as both outlast the loop.
      pool.Start(next_run, [&traces, &play, run = run_of(next_run), job = next_run] {
        // The game's own log would bury the lines; what went wrong is in them.
        Log::SetThreshold(Log::Level::kOff);
        return ToJson(play(run, &traces[job])).dump();
      });
    }
    const WorkerPool::Ended ended = pool.WaitForOne();
    // A worker that did not finish gives null and unreadable text gives a discarded value. Neither
    // is an object, so one test sends both to BrokenDown.
    const Json json = ended.done ? Json::parse(ended.text, nullptr, false) : Json();
    const MonkeyResult result = json.is_object() ? FromJson(json) : BrokenDown(ended, traces[ended.job]);
    held_up &= result.fault.empty();
    lines[ended.job] = MonkeyLine(run_of(ended.job), result);
    // Prints as far as the lines are complete without a break: if run 1 ends first, it waits for
    // run 0. The flush shows each line at once.
    for (; next_line < runs && lines[next_line]; ++next_line) out << *lines[next_line] << std::endl;
  }
  return held_up;
}

}  // namespace orbly
