/*
 * Parses the command line of the level tool and hands the work to the functions behind each
 * subcommand. CLI11 fills local variables of Main; the range text is then turned into numbers, and
 * the block of the chosen subcommand runs. Exactly one subcommand is required, which is why they
 * can share the folder and the range text. The exit status is 2 for a bad range, and 1 for
 * problems found by the check or for an exception.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>

#include "levels/make_command.h"
#include "levels/road.h"
#include "playtest/level_sheet.h"

namespace orbly {
namespace {

constexpr const char* kProgram = "orbly-levels";

struct Range {
  int first = 1;
  int last = 1;
};

// "A-B", or "A" alone.
bool ParseRange(const std::string& text, Range& range) {
  // The whole part must be a number above zero: from_chars has to stop at its end, so "12x", an
  // empty part and a number too big for int are refused.
  const auto number = [](std::string_view part, int& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() && value > 0;
  };
  const std::string_view whole(text);
  // The split is at the first dash: "12-15" gives 12 and 15, and "7" gives 7 for both ends. "-5"
  // fails on its empty first part, "3--5" on its negative second one, and "15-12" on the order.
  // The range may be half written when the result is false.
  const std::size_t dash = whole.find('-');
  if (dash == std::string_view::npos) return number(whole, range.first) && number(whole, range.last);
  return number(whole.substr(0, dash), range.first) && number(whole.substr(dash + 1), range.last) &&
         range.first <= range.last;
}

int Main(int argc, char** argv) {
  CLI::App app("Checks, lays out and pictures the levels of Orbly Pop.", kProgram);
  app.require_subcommand(1);
  std::string folder = SourceLevelsFolder().string();
  std::string range_text;

  CLI::App& check =
      *app.add_subcommand("check", "Print every problem of the level files; fail if there is one");
  check.add_option("--levels-dir", folder, "Where the level files are")->check(CLI::ExistingDirectory);

  std::string sheet_path;
  CLI::App& sheet = *app.add_subcommand("sheet", "Draw a range of levels, small, into one PNG file");
  sheet.add_option("range", range_text, "The levels, as A-B or A")->required();
  sheet.add_option("file", sheet_path, "The PNG file to write")->required();
  sheet.add_option("--levels-dir", folder, "Where the level files are")->check(CLI::ExistingDirectory);

  MakeCommand make;
  CLI::App& make_app = *app.add_subcommand(
      "make", "Lay out the levels of a range that are not designed by hand, and tune them");
  make_app.add_option("range", range_text, "The levels, as A-B or A")->required();
  make_app.add_option("--levels-dir", folder, "Where the level files are")->check(CLI::ExistingDirectory);
  make_app.add_option("--seeds", make.seeds, "Bot runs for each budget tried")->check(CLI::PositiveNumber);
  make_app.add_option("--first-seed", make.first_seed, "The first seed of those runs");
  // 0 is not among the allowed types, so it can stand for an option that was not given.
  int make_type = 0;
  make_app.add_option("--type", make_type, "The game type of every level laid out (1 to 7, 51, 52)")
      ->check(CLI::IsMember({1, 2, 3, 4, 5, 6, 7, 51, 52}));

  std::vector<std::string> tune_texts;
  // The defaults are read from a fresh MakeCommand, so that tune and make start from the same
  // values.
  int tune_seeds = MakeCommand{}.seeds;
  std::uint64_t tune_first_seed = MakeCommand{}.first_seed;
  CLI::App& tune = *app.add_subcommand(
      "tune", "Find the least budget with which the bot wins each level as often as the curve asks");
  tune.add_option("levels", tune_texts, "The levels, each as A-B or A")->required();
  tune.add_option("--levels-dir", folder, "Where the level files are")->check(CLI::ExistingDirectory);
  tune.add_option("--seeds", tune_seeds, "Bot runs for each budget tried")->check(CLI::PositiveNumber);
  tune.add_option("--first-seed", tune_first_seed, "The first seed of those runs");

  CLI::App& seeds_app =
      *app.add_subcommand("seeds", "Record the first seed with which the bot wins each level of a range");
  seeds_app.add_option("range", range_text, "The levels, as A-B or A")->required();
  seeds_app.add_option("--levels-dir", folder, "Where the level files are")->check(CLI::ExistingDirectory);

  int report_seeds = 20;
  std::uint64_t report_first_seed = 1;
  CLI::App& report =
      *app.add_subcommand("report", "Print the win rates and stars of a range against the curve");
  report.add_option("range", range_text, "The levels, as A-B or A")->required();
  report.add_option("--levels-dir", folder, "Where the level files are")->check(CLI::ExistingDirectory);
  report.add_option("--seeds", report_seeds, "Bot runs of each level")->check(CLI::PositiveNumber);
  report.add_option("--first-seed", report_first_seed, "The seed of the first run");

  // The macro returns from Main on a parse error and on --help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);
  Range range;
  // The text stays empty for check and tune, which do not fill it; tune parses its own list below.
  if (!range_text.empty() && !ParseRange(range_text, range)) {
    std::cerr << kProgram << ": the levels are given as A-B, with 1 <= A <= B\n";
    return 2;
  }
  // An App converts to true when its subcommand was on the command line.
  if (check) {
    const auto problems = CheckFolder(folder);
    for (const auto& problem : problems) std::cout << problem << '\n';
    return problems.empty() ? 0 : 1;
  }
  if (sheet) DrawLevelSheet(range.first, range.last, folder, sheet_path);
  if (make_app) {
    make.first = range.first;
    make.last = range.last;
    make.folder = folder;
    if (make_type != 0) make.type = static_cast<GameType>(make_type);
    MakeLevels(make, std::cout);
  }
  if (tune) {
    std::vector<int> levels;
    // Every part is parsed before tuning starts, so one bad range stops the command before a level
    // is touched. "21-23 30" becomes 21, 22, 23, 30; a level named twice stays in the list twice.
    for (const std::string& text : tune_texts) {
      Range part;
      if (!ParseRange(text, part)) {
        std::cerr << kProgram << ": the levels are given as A-B, with 1 <= A <= B\n";
        return 2;
      }
      for (int level = part.first; level <= part.last; ++level) levels.push_back(level);
    }
    TuneLevels(levels, folder, tune_seeds, tune_first_seed, std::cout);
  }
  if (seeds_app) RecordWinningSeeds(range.first, range.last, folder, std::cout);
  if (report) ReportCurve(range.first, range.last, folder, report_seeds, report_first_seed, std::cout);
  return 0;
}

}  // namespace
}  // namespace orbly

int main(int argc, char** argv) {
  try {
    return orbly::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << orbly::kProgram << ": " << error.what() << '\n';
    return 1;
  }
}
