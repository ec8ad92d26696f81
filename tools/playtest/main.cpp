/*
 * Reads the command line and hands over to one of four subcommands: playing levels, taking a tour
 * of pictures, random play or measuring. The options write straight into local variables and
 * command structs, which the chosen subcommand then receives. The exit status is 2 for a malformed
 * range or size, and 1 for an exception or for a tour or random play that reports failure.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "playtest/bench.h"
#include "playtest/levels_command.h"
#include "playtest/monkey_command.h"
#include "playtest/tour.h"

namespace orbly {
namespace {

constexpr const char* kProgram = "orbly-playtest";

// "A-B", or "A" alone.
bool ParseRange(const std::string& text, LevelsCommand& command) {
  // A single number fills both ends: "7" gives 7 to 7. "5-3" fails the order test, "3-" fails on
  // its empty second part, and "1-2-3" fails because the part "2-3" is not read to its end.
  const std::size_t dash = text.find('-');
  const auto number = [](std::string_view part, int& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Requiring the whole part to be read refuses trailing characters, which from_chars alone
    // would leave unread without an error.
    return error == std::errc() && end == part.data() + part.size() && value > 0;
  };
  const std::string_view whole(text);
  if (dash == std::string::npos) return number(whole, command.first) && number(whole, command.last);
  return number(whole.substr(0, dash), command.first) && number(whole.substr(dash + 1), command.last) &&
         command.first <= command.last;
}

// Reads the width, an 'x' and the height, with nothing left over. `size` is written only on
// success. For "480x" the second from_chars gets an empty range and reports an error.
bool ParseSize(const std::string& text, Vec2& size) {
  int width = 0;
  int height = 0;
  const char* const end = text.data() + text.size();
  const auto [after_width, width_error] = std::from_chars(text.data(), end, width);
  // The test against `end` has to come before the dereference: for "480" the number reaches the
  // end of the text and there is no 'x' to look at.
  if (width_error != std::errc() || after_width == end || *after_width != 'x') return false;
  const auto [after_height, height_error] = std::from_chars(after_width + 1, end, height);
  if (height_error != std::errc() || after_height != end || width < 1 || height < 1) return false;
  size = {width, height};
  return true;
}

void AddBotOptions(CLI::App& app, BotStyle& style) {
  // This replaces the whole style, including an aim error, pace or bad aim set before it, so
  // single values have to be applied after it to last.
  app.add_flag_callback(
      "--human", [&style] { style = BotStyle::Human(); },
      "Aim with a human error and play at a human pace (before the two options below)");
  app.add_option("--aim-error", style.aim_error, "The standard deviation of the aim, in degrees")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--pace", style.pace, "The seconds of game time spent looking before each shot")
      ->check(CLI::NonNegativeNumber);
  app.add_flag("--bad-aim", style.bad_aim, "Shoot at random angles");
}

int Main(int argc, char** argv) {
  CLI::App app("Plays Orbly Pop without a window, by touches, to check its levels and take its pictures.",
               kProgram);
  // Exactly one subcommand has to be given, so one of the branches after the parse is taken.
  app.require_subcommand(1);

  LevelsCommand levels;
  std::string range;
  CLI::App& levels_app = *app.add_subcommand("levels", "Play levels and print one JSON line a level");
  levels_app.add_option("range", range, "The levels, as A-B or A")->required();
  levels_app.add_option("--seeds", levels.seeds, "Runs of each level")->check(CLI::PositiveNumber);
  levels_app.add_option("--first-seed", levels.first_seed, "The seed of the first run; the others follow it");
  levels_app.add_option("--levels-dir", levels.levels_dir, "Where the level files are")
      ->check(CLI::ExistingDirectory);
  // Zero is refused when given, so the struct's default of 0, one run a core, is reached only by
  // leaving the option out.
  levels_app.add_option("--jobs", levels.jobs, "Runs at once (default: one a core)")
      ->check(CLI::PositiveNumber);
  AddBotOptions(levels_app, levels.style);

  std::string tour_folder;
  // The default is text in the same form as the option, so both go through ParseSize.
  std::string size_text = fmt::format("{}x{}", kDesignWidth, kDesignHeight);
  CLI::App& tour_app = *app.add_subcommand("tour", "Take a picture of every screen and panel");
  tour_app.add_option("folder", tour_folder, "Where the pictures go")->required();
  tour_app.add_option("--size", size_text, "The screen, in pixels")->type_name("WxH");
  bool without_level_sheets = false;
  tour_app.add_flag("--no-level-sheets", without_level_sheets,
                    "Leave out the sheets of every level of each chapter, which take the longest");

  MonkeyCommand monkey;
  CLI::App& monkey_app = *app.add_subcommand(
      "monkey", "Play the whole game at random from saved progress and check that it holds up");
  monkey_app.add_option("--seed", monkey.seed, "The seed of the first run; the others follow it");
  monkey_app.add_option("--minutes", monkey.minutes, "The game time of each run")->check(CLI::PositiveNumber);
  monkey_app.add_option("--runs", monkey.runs, "Runs, from the seed on")->check(CLI::PositiveNumber);
  monkey_app.add_option("--jobs", monkey.jobs, "Runs at once (default: one a core)")
      ->check(CLI::PositiveNumber);

  // Starts as the full list, which is what runs without the option; scenarios named on the command
  // line take its place.
  std::vector<std::string> scenarios = BenchScenarios();
  CLI::App& bench_app =
      *app.add_subcommand("bench", "Measure the game's speed and memory, and print one JSON line a scenario");
  bench_app.add_option("--scenario", scenarios, "Only these scenarios")
      ->check(CLI::IsMember(BenchScenarios()));

  // On a parse error, and also for the help text, this macro returns from Main with CLI11's exit
  // code, so nothing below it runs.
  CLI11_PARSE(app, argc, argv);
  // A CLI::App converts to true when it was named on the command line.
  if (bench_app) {
    RunBench(scenarios, std::cout);
    return 0;
  }
  if (monkey_app) return RunMonkey(monkey, std::cout) ? 0 : 1;
  if (tour_app) {
    Vec2 size;
    if (!ParseSize(size_text, size)) {
      std::cerr << kProgram << ": the size is given as WxH, such as 480x800\n";
      return 2;
    }
    return RunTour(TourStops({.level_sheets = !without_level_sheets}), tour_folder, size, std::cout) ? 0 : 1;
  }
  if (levels_app) {
    if (!ParseRange(range, levels)) {
      std::cerr << kProgram << ": the levels are given as A-B, with 1 <= A <= B\n";
      return 2;
    }
    // Levels that fail to load or runs that break down show in the printed lines, not in the exit
    // status.
    RunLevels(levels, std::cout);
  }
  return 0;
}

}  // namespace
}  // namespace orbly

// Exceptions from any subcommand end here as one message on the error stream and status 1, which
// keeps standard output for the results.
int main(int argc, char** argv) {
  try {
    return orbly::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << orbly::kProgram << ": " << error.what() << '\n';
    return 1;
  }
}
