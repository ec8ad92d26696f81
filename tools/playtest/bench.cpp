#include "playtest/bench.h"

#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "content/ads/ads.h"
#include "content/content.h"
#include "content/petroom/room_scene.h"
#include "driver/game_driver.h"
#include "driver/memory_level.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/scene_names.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "playtest/bot.h"
#include "playtest/level_run.h"
#include "playtest/sight.h"
#include "playtest/worker_pool.h"

namespace orbly {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Nearest rank; `samples` not empty.
double Percentile(std::vector<double> samples, double percent) {
  std::sort(samples.begin(), samples.end());
  const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

// A figure of this process's memory from the kernel's own count: "VmHWM" the most that it has held,
// "VmRSS" what it holds now.
double ResidentMegabytes(std::string_view figure) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(figure) && line[figure.size()] == ':')
      return std::stod(line.substr(figure.size() + 1)) / 1024;
  }
  return 0;
}

// Every frame that the game runs while it is watched: its logic, logic and drawing, and its draw calls.
class FrameLog {
 public:
  explicit FrameLog(GameDriver& game) : game_(game) { Watch(); }
  ~FrameLog() { game_.frame_watcher = nullptr; }

  /// Does `work` with its frames neither drawn nor counted.
  void Skip(const std::function<void()>& work) {
    game_.frame_watcher = nullptr;
    work();
    Watch();
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  void Fill(BenchFigures& figures) const {
    if (frame_ms_.empty()) throw std::runtime_error("no frame was run");
    figures.logic_p99_ms = Percentile(logic_ms_, 99);
    figures.frame_p50_ms = Percentile(frame_ms_, 50);
    figures.frame_p99_ms = Percentile(frame_ms_, 99);
    figures.draw_calls = draw_calls_;
  }

 private:
  void Watch() {
    game_.frame_watcher = [this](double logic_seconds, double draw_seconds) {
      logic_ms_.push_back(logic_seconds * 1000);
      frame_ms_.push_back((logic_seconds + draw_seconds) * 1000);
      draw_calls_ = std::max(draw_calls_, game_.display().draw_calls());
    };
  }

  GameDriver& game_;
  std::vector<double> logic_ms_;
  std::vector<double> frame_ms_;
  int draw_calls_ = 0;
};

double MillisecondsOf(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  return Milliseconds(Clock::now() - start);
}

// A scene change as `open` makes it, to the end of the first frame drawn of the new scene.
double TimeLoad(GameDriver& game, const std::function<void()>& open) {
  return MillisecondsOf([&] {
    open();
    game.engine().Draw();
  });
}

// A board of `rows` rows of the six colours, as a level file writes it.
std::string ColourBoard(int rows, std::uint64_t seed) {
  Random random(seed);
  std::string grid;
  for (int row = 0; row < rows; ++row) {
    const int cells = row % 2 == 0 ? G::cols : G::cols - 1;
    if (row % 2 == 1) grid += ' ';
    for (int cell = 0; cell < cells; ++cell) {
      grid += std::to_string(random.Between(1, 6));
      grid += cell + 1 < cells ? ' ' : '\n';
    }
  }
  return grid;
}

// From nothing to the title's first frame, and the title for a few seconds after it.
BenchFigures Start(GameDriver& game, double launch_ms) {
  BenchFigures figures;
  figures.load_ms = launch_ms + MillisecondsOf([&] {
                      if (!game.AdvanceUntil([] { return ActiveSceneName() == kTitleScene; })) {
                        throw std::runtime_error("the title never opened");
                      }
                      game.engine().Draw();
                    });
  const FrameLog frames(game);
  game.Advance(5);
  frames.Fill(figures);
  return figures;
}

// A level played as a player plays it, shot after shot, for `seconds` of game time.
BenchFigures Play(GameDriver& game, int rows) {
  BenchFigures figures;
  const MemoryLevel level{
      .type = GameType::kTopClearing, .shots = 200, .target = 11, .grid = ColourBoard(rows, 7)};
  figures.load_ms = TimeLoad(game, [&] { OpenMemoryLevel(game, level); });
  const FrameLog frames(game);
  Bot bot(game, BotStyle::Human(), 7);
  constexpr double kSeconds = 45;
  const double end = Time::Now() + kSeconds;
  while (Time::Now() < end) {
    if (IsPlayersTurn()) {
      bot.TakeTurn();
    } else {
      game.Step();
    }
  }
  frames.Fill(figures);
  return figures;
}

// The winning shot and the win sequence that follows, to the win panel with its stars.
BenchFigures Win(GameDriver& game) {
  BenchFigures figures;
  figures.load_ms = TimeLoad(game, [&] {
    OpenMemoryLevel(game,
                    {.type = GameType::kTopClearing, .shots = 20, .target = 3, .grid = "- - - - 1 1 1"});
  });
  if (!game.AdvanceUntil(IsPlayersTurn)) throw std::runtime_error("the level never let the player shoot");
  const FrameLog frames(game);
  Bot(game, {}, 1).Shoot(90);
  if (!game.AdvanceUntil([] { return ShownLevelPanel() == "PanelWin"; })) {
    throw std::runtime_error("the shot did not win the level");
  }
  constexpr float kStarsComeIn = 3;
  game.Advance(kStarsComeIn);
  frames.Fill(figures);
  return figures;
}

// Saved progress halfway through the first chapter, with stars, and every cat until then placed.
void SetProgress(int highest_level, int cats) {
  GameDataManager& player = *GameDataManager::Instance();
  for (int level = 1; level <= highest_level; ++level) player.setLevelStar(level, 1 + level % 3);
  player.setLevelNumber(highest_level);
  for (int cat = 0; cat < cats; ++cat) player.SetCatSelectState(cat, 1);
}

// A chapter map, stepped along by swipes one way and then the other.
BenchFigures Map(GameDriver& game) {
  SetProgress(50, 0);
  BenchFigures figures;
  const Chapter& chapter = kChapters.front();
  figures.load_ms = TimeLoad(game, [&] { game.Open(chapter.scene); });
  if (ReachableTargets(game.display().Size()).empty()) {
    throw std::runtime_error("the map has nothing to press yet");
  }
  const FrameLog frames(game);
  const Vec2 left = game.DesignToScreen({-150, 0});
  const Vec2 right = game.DesignToScreen({150, 0});
  constexpr int kSwipes = 12;
  for (int swipe = 0; swipe < kSwipes; ++swipe) {
    if (swipe < kSwipes / 2) {
      game.Swipe(right, left);
    } else {
      game.Swipe(left, right);
    }
    game.Advance(1);
  }
  frames.Fill(figures);
  return figures;
}

// The first hundred levels in a row, each played to its end as the level checker plays it. The frames of
// each level's first second and of its end are drawn and counted; its load is the slowest of the levels'.
// The growth of memory is what the process holds after the last level beyond what it held after the
// fiftieth, once the pools, the caches and the allocator's own reserve had grown to what the levels need.
BenchFigures Levels(GameDriver& game) {
  constexpr int kLevels = 100;
  constexpr int kWarmLevels = 50;
  BenchFigures figures;
  FrameLog frames(game);
  Bot bot(game, {}, 1);
  double warm_mb = 0;
  for (int level = 1; level <= kLevels; ++level) {
    Commondata.level_number = level;
    frames.Skip(
        [&] { figures.load_ms = std::max(figures.load_ms, TimeLoad(game, [&] { game.Open(kPlayScene); })); });
    game.Advance(1);
    RunResult run;
    frames.Skip([&] { run = PlayToEnd(game, bot); });
    if (!run.loaded) throw std::runtime_error(fmt::format("level {} could not be loaded", level));
    game.Step();
    if (level == kWarmLevels) warm_mb = ResidentMegabytes("VmRSS");
  }
  frames.Fill(figures);
  figures.rss_growth_mb = ResidentMegabytes("VmRSS") - warm_mb;
  return figures;
}

// The pet room with ten cats going about their day.
BenchFigures Room(GameDriver& game) {
  constexpr int kCats = 10;
  SetProgress(GameDataManager::GetCatLevel[kCats - 1], kCats);
  BenchFigures figures;
  figures.load_ms = TimeLoad(game, [&] { game.Open(kPetRoomScene); });
  const FrameLog frames(game);
  game.Advance(30);
  frames.Fill(figures);
  return figures;
}

// A background and 300 sprites that share one atlas page, drawn as one batch with nothing else: the least
// that a frame of a level can cost on this machine.
double MeasureFloor(GameDriver& game) {
  Resources::Get().AddScene("BenchFloor", [] {
    NewObject("Camera").Add<Camera>();
    NewObject("Background").Add<SpriteRenderer>(Sprite("backgrounds/bg1"), -1);
    constexpr int kColumns = 15;
    constexpr int kSprites = 300;
    for (int index = 0; index < kSprites; ++index) {
      const Vec3 place((index % kColumns - kColumns / 2) * 30.f, (index / kColumns - 10) * 36.f, 0);
      NewObject("Bubble", place).Add<SpriteRenderer>(Sprite(fmt::format("board/bubble_{}", 1 + index % 6)));
    }
  });
  game.Open("BenchFloor");
  std::vector<double> draws;
  constexpr int kFrames = 120;
  for (int frame = 0; frame < kFrames; ++frame) {
    game.Step();
    draws.push_back(MillisecondsOf([&] { game.engine().Draw(); }));
  }
  return Percentile(draws, 50);
}

struct Scenario {
  const char* name;
  /// Handed the game with its boot scene open and drawn, and how long that took from nothing.
  BenchFigures (*measure)(GameDriver& game, double launch_ms);
};

constexpr Scenario kScenarios[] = {
    {"play", [](GameDriver& game, double) { return Play(game, 12); }},
    {"play-deep", [](GameDriver& game, double) { return Play(game, G::kFixedBoardRows); }},
    {"win", [](GameDriver& game, double) { return Win(game); }},
    {"map", [](GameDriver& game, double) { return Map(game); }},
    {"room", [](GameDriver& game, double) { return Room(game); }},
    {"start", Start},
    {"levels", [](GameDriver& game, double) { return Levels(game); }},
};

double Hundredths(double value) {
  return std::round(value * 100) / 100;
}

}  // namespace

std::vector<std::string> BenchScenarios() {
  std::vector<std::string> names;
  for (const Scenario& scenario : kScenarios) names.emplace_back(scenario.name);
  return names;
}

BenchFigures MeasureScenario(const std::string& name) {
  const auto scenario = std::find_if(std::begin(kScenarios), std::end(kScenarios),
                                     [&](const Scenario& known) { return known.name == name; });
  BenchFigures figures;
  if (scenario == std::end(kScenarios)) {
    figures.error = "there is no such scenario";
  } else {
    // As a window does, the boot scene's frame is drawn before anything is measured, so that no scene's
    // load pays for making the drawing context.
    std::optional<GameDriver> game;
    const double launch_ms = MillisecondsOf([&] {
      game.emplace();
      ProvideStandIns(game->engine());
      game->Open(kBootScene);
      game->engine().Draw();
    });
    try {
      figures = scenario->measure(*game, launch_ms);
      figures.floor_ms = MeasureFloor(*game);
    } catch (const std::runtime_error& failure) {
      figures = {.error = failure.what()};
    }
    figures.rss_mb = ResidentMegabytes("VmHWM");
  }
  figures.scenario = name;
  return figures;
}

std::string BenchLine(const BenchFigures& figures) {
  if (!figures.error.empty()) return Json{{"scenario", figures.scenario}, {"error", figures.error}}.dump();
  Json line{{"scenario", figures.scenario},
            {"logic_p99_ms", Hundredths(figures.logic_p99_ms)},
            {"frame_p50_ms", Hundredths(figures.frame_p50_ms)},
            {"frame_p99_ms", Hundredths(figures.frame_p99_ms)},
            {"floor_ms", Hundredths(figures.floor_ms)},
            {"draw_calls", figures.draw_calls},
            {"load_ms", Hundredths(figures.load_ms)},
            {"rss_mb", Hundredths(figures.rss_mb)}};
  if (figures.rss_growth_mb) line["rss_growth_mb"] = Hundredths(*figures.rss_growth_mb);
  return line.dump();
}

void RunBench(std::span<const std::string> scenarios, std::ostream& out) {
  // One at a time, so that they do not slow each other down.
  WorkerPool pool(1, out);
  for (std::size_t index = 0; index < scenarios.size(); ++index) {
    pool.Start(index, [&name = scenarios[index]] {
      Log::SetThreshold(Log::Level::kOff);
      return BenchLine(MeasureScenario(name));
    });
    const WorkerPool::Ended ended = pool.WaitForOne();
    out << (ended.done ? ended.text
                       : BenchLine({.scenario = scenarios[index], .error = "the scenario " + ended.text}))
        << std::endl;
  }
}

}  // namespace orbly
