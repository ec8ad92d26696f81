// Measures how many times faster than real time a level plays without a window, on one core.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <exception>

#include "driver/game_driver.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/scene/time.h"
#include "play/bubble_manager.h"

namespace orbly {
namespace {

// What one measurement yields. Attempts start at 1 because opening the level already begins the
// first.
struct Run {
  double game_seconds = 0;
  double real_seconds = 0;
  int shots = 0;
  int attempts = 1;
};

// A button that leads on from a panel, and whether tapping it begins a new attempt.
struct Way {
  const char* button;
  bool starts_again;
};
// Declines the offer to go on, then plays again from whichever panel ends the level.
constexpr Way kWaysOn[] = {{"PanelMoreShots/ButtonClose", false},
                           {"PanelMoreTime/ButtonClose", false},
                           {"PanelLose/ButtonRetry", true},
                           {"PanelWin/ButtonReplay", true}};

// Taps across the board from left to right, one shot every 1.2 s.
Run Play(int level, double game_seconds) {
  GameDriver game;
  Commondata.level_number = level;
  game.Open("MainPlayScene");
  constexpr int kAims = 17;
  constexpr float kShotSeconds = 1.2f;
  constexpr float kPanelSeconds = 1;

  Run run;
  // Two clocks run side by side: the game's own, which decides when to stop, and the machine's
  // steady one, which gives the cost.
  const double start = Time::Now();
  const auto clock_start = std::chrono::steady_clock::now();
  while (Time::Now() - start < game_seconds) {
    // While the game is paused or decided no shot is fired; the pass goes to getting past the
    // panel.
    if (Commondata.game_is_pause || BubbleManager::Find()->iswinorlose()) {
      GameDataManager::Instance()->setHeartNumber(G::kMaxHearts);
      for (const Way& way : kWaysOn) {
        // The first button that takes the tap ends the search, so one pass taps one button at
        // most. If none does, time still advances below and the next pass tries again.
        if (!game.TapNamed(way.button)) continue;
        run.attempts += way.starts_again;
        break;
      }
      game.Advance(kPanelSeconds);
      continue;
    }
    // Strides of 7 over 17 aims reach every aim once before any repeats, as the two share no
    // factor: the aims 0, 7, 14, 4 give x = -200, -25, 150, -100.
    const float x = -200 + 400.f * static_cast<float>((run.shots * 7) % kAims) / (kAims - 1);
    game.Tap(game.DesignToScreen({x, 200}));
    ++run.shots;
    game.Advance(kShotSeconds);
  }
  run.real_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - clock_start).count();
  // Measured rather than taken from the request, since the last step can run past the time asked
  // for.
  run.game_seconds = Time::Now() - start;
  return run;
}

int Main(int argc, char** argv) {
  CLI::App app("Plays a level by touches without a window and reports its speed against real time.");
  int level = 1;
  double seconds = 600;
  app.add_option("--level", level, "The level to play")->check(CLI::Range(1, 500));
  app.add_option("--seconds", seconds, "Game time to play")->check(CLI::PositiveNumber);
  // Returns from Main with the parser's exit code on bad options or a call for help.
  CLI11_PARSE(app, argc, argv);

  const Run run = Play(level, seconds);
  std::printf("level %d: %.0f s of play (%d taps, %d attempts) in %.3f s: %.0f times real time\n", level,
              run.game_seconds, run.shots, run.attempts, run.real_seconds,
              run.game_seconds / run.real_seconds);
  return 0;
}

}  // namespace
}  // namespace orbly

int main(int argc, char** argv) {
  try {
    return orbly::Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orbly-play-speed: %s\n", error.what());
    return 1;
  }
}
