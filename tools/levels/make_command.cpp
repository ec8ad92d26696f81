/*
 * Lays out levels, fits their budgets to the win curve and records how the bot fares. MakeLevels
 * works in passes: lay out, tune, play, and lay out again what misses the curve. The level files
 * in the folder carry state between the steps along with the maps, because PlayLevels is given
 * level numbers and a folder, not layouts. TuneLevels and ReportCurve work on levels that exist
 * already, and RecordWinningSeeds keeps a text file of level and seed pairs up to date.
 */
#include "levels/make_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "levels/author.h"
#include "levels/road.h"
#include "levels/soundness.h"
#include "levels/tune.h"

namespace orbly {
namespace {

// This counts the seeds of one search, not of the whole run: a level laid out again gets another
// 60.
constexpr int kLayoutTries = 60;
constexpr int kSeedTries = 12;
constexpr int kRetuningPasses = 4;

const char* TypeName(GameType type) {
  switch (type) {
    case GameType::kTimed:
      return "timed";
    case GameType::kTopClearing:
      return "top-clearing";
    case GameType::kRescue:
      return "rescue";
    case GameType::kRotatingMonster:
      return "round monster";
    case GameType::kMonsterDrop:
      return "monster drop";
    case GameType::kPressure:
      return "sinking";
    case GameType::kEnergyCore:
      return "energy core";
    case GameType::kTigerDrop:
      return "tiger drop";
    case GameType::kDragonDrop:
      return "dragon drop";
    default:
      return "unknown";
  }
}

}  // namespace

std::filesystem::path WinningSeedsFile(const std::filesystem::path& folder) {
  return folder / "winning_seeds.txt";
}

std::map<int, std::uint64_t> ReadWinningSeeds(const std::filesystem::path& folder) {
  std::map<int, std::uint64_t> seeds;
  // A missing file gives an empty map, and reading stops at the first pair that is not two
  // numbers. For a level listed twice the later seed counts.
  std::ifstream in(WinningSeedsFile(folder));
  int level = 0;
  std::uint64_t seed = 0;
  while (in >> level >> seed) seeds[level] = seed;
  return seeds;
}

void MakeLevels(const MakeCommand& command, std::ostream& out) {
  std::vector<std::string> unread;
  std::map<int, LevelFile> road = ReadRoad(command.folder, unread);
  std::set<std::string> boards;
  // The levels to be laid out leave the road first, so their old boards neither influence the new
  // layouts nor count as duplicates below.
  for (int level = command.first; level <= command.last; ++level) {
    if (!IsDesignedByHand(level)) road.erase(level);
  }
  for (const auto& [level, file] : road) boards.insert(BoardSignature(file));

  std::map<int, LevelFile> made;
  std::map<int, std::string> ideas;
  std::map<int, double> wanted;
  std::map<int, int> extra_colors;
  std::map<int, int> first_attempt;
  // A level keeps the game type that it was first given when it is laid out again: a type whose boards are
  // often re-laid (too easy on their least budget, or starless) would otherwise give way, one pass after
  // another, to the types that tuning leaves alone.
  std::map<int, GameType> types;
  if (command.type) {
    for (int level = command.first; level <= command.last; ++level) types[level] = *command.type;
  }
  // Takes the first attempt that passes the checks and whose signature is not yet in boards. The
  // attempt number is the layout seed, and the search goes on after the last accepted one: if 7
  // was taken, the next call tries 8 to 67. On false, the level's former board, if it has one,
  // stays in place.
  const auto lay_out = [&](int level) {
    const auto type = types.find(level);
    const std::optional<GameType> kept =
        type == types.end() ? std::nullopt : std::optional<GameType>(type->second);
    for (int attempt = first_attempt[level] + 1; attempt <= first_attempt[level] + kLayoutTries; ++attempt) {
      LevelPlan plan =
          LayOutLevel(level, static_cast<std::uint64_t>(attempt), road, extra_colors[level], kept);
      if (!CheckLevel(level, plan.file).empty()) continue;
      if (!CheckRoad({{level, plan.file}}).empty() || boards.contains(BoardSignature(plan.file))) continue;
      if (made.contains(level)) boards.erase(BoardSignature(made[level]));
      boards.insert(BoardSignature(plan.file));
      road[level] = made[level] = plan.file;
      ideas[level] = plan.idea;
      first_attempt[level] = attempt;
      types[level] = plan.file.settings.type;
      wanted[level] = WinRateWanted(level);
      WriteLevelFile(command.folder, level, plan.file);
      return true;
    }
    out << fmt::format("level {}: no sound layout found\n", level);
    return false;
  };
  for (int level = command.first; level <= command.last; ++level) {
    // Going upwards, each level finds the new boards before it in road. One without a sound layout
    // never enters made, so the steps below pass it over.
    if (!IsDesignedByHand(level)) lay_out(level);
  }
  // A board that is won too often even on the least budget gets more colours; one that is too hard for any
  // budget, or whose typical win earns no star, is laid out afresh.
  std::map<int, LevelFile> pending = made;
  for (int pass = 0; pass < kRetuningPasses && !pending.empty(); ++pass) {
    const TuneOutcome outcome =
        TuneBudgets(pending, wanted, command.folder, command.seeds, command.first_seed);
    std::vector<int> tuned;
    // TuneBudgets has put the new budgets into pending, so they are copied out before it is
    // cleared.
    for (const auto& [level, file] : pending) {
      made[level] = road[level] = file;
      tuned.push_back(level);
    }
    const std::map<int, Trial> trials = PlayLevels(tuned, command.folder, command.seeds, command.first_seed);
    pending.clear();
    for (const int level : tuned) {
      const auto trial = trials.find(level);
      const bool starless = trial == trials.end() || trial->second.TypicalStars() == 0;
      // A sinking board has no budget to tune: one that is won far too seldom is laid out again, and one that
      // is won far too often is laid out again deeper and in more colours, more times over than a board whose
      // budget can still be tuned.
      const bool sinks = made[level].settings.type == GameType::kPressure && trial != trials.end();
      // With 0.60 wanted, a sinking board passes from 0.35 to 0.85. The limits stop at 0.25 and
      // 0.95: with 0.80 wanted the upper one is 0.95, not 1.05, which no win rate could exceed.
      const bool sinks_too_fast = sinks && trial->second.WinRate() < std::max(0.25, wanted[level] - 0.25);
      const bool sinks_too_slowly = sinks && trial->second.WinRate() > std::min(0.95, wanted[level] + 0.25);
      // A sinking board can get four extra colours, another type two. Once they are used up, being
      // too easy is no longer a reason to lay the board out again.
      const bool easy =
          (outcome.too_easy.contains(level) || sinks_too_slowly) && extra_colors[level] < (sinks ? 4 : 2);
      const bool hard = outcome.too_hard.contains(level) || sinks_too_fast;
      if (!starless && !easy && !hard) continue;
      if (easy) ++extra_colors[level];
      // When no new layout is found, the tuned former board is kept and leaves the passes.
      if (lay_out(level)) pending[level] = made[level];
    }
  }
  // The boards laid out again in the last pass still need their budgets.
  if (!pending.empty()) {
    TuneBudgets(pending, wanted, command.folder, command.seeds, command.first_seed);
    for (const auto& [level, file] : pending) made[level] = road[level] = file;
  }
  std::vector<int> levels;
  for (const auto& [level, file] : made) levels.push_back(level);
  const std::map<int, Trial> trials = PlayLevels(levels, command.folder, command.seeds, command.first_seed);
  for (const auto& [level, file] : made) {
    const Trial& trial = trials.count(level) ? trials.at(level) : Trial{};
    // The budget column shows the target of a timed level and the shots of the other types.
    out << fmt::format("{} | {} | {} | budget {} | target {} | wanted {:.2f} won {:.2f} | stars {}\n", level,
                       TypeName(file.settings.type), ideas[level],
                       file.settings.type == GameType::kTimed ? file.settings.target : file.settings.shots,
                       file.settings.target, wanted[level], trial.WinRate(), trial.TypicalStars());
  }
}

// Levels designed by hand are tuned too if they are listed. The layouts are read once, so a level
// listed twice starts from the same settings both times.
void TuneLevels(const std::vector<int>& levels, const std::filesystem::path& folder, int seeds,
                std::uint64_t first_seed, std::ostream& out) {
  std::vector<std::string> unread;
  const std::map<int, LevelFile> road = ReadRoad(folder, unread);
  for (const int level : levels) {
    const auto found = road.find(level);
    if (found == road.end()) {
      out << fmt::format("level {}: not found\n", level);
      continue;
    }
    const LevelFile& file = found->second;
    const bool timed = file.settings.type == GameType::kTimed;
    if (file.settings.type == GameType::kPressure) {
      out << fmt::format("level {}: a sinking board has no budget\n", level);
      continue;
    }
    // One level at a time: the bot plays every level between the lowest and the highest of those it is given.
    std::map<int, LevelFile> tuned{{level, file}};
    // The copy in tuned takes the new budget while file keeps the old one for the report.
    const TuneOutcome outcome =
        TuneBudgets(tuned, {{level, WinRateWanted(level)}}, folder, seeds, first_seed);
    const LevelFile& after = tuned.at(level);
    const Trial trial = PlayLevels({level}, folder, seeds, first_seed)[level];
    out << fmt::format("{} | {} | budget {} -> {}{} | wanted {:.2f} won {:.2f} | stars {}\n", level,
                       TypeName(file.settings.type), timed ? file.settings.target : file.settings.shots,
                       timed ? after.settings.target : after.settings.shots,
                       outcome.too_easy.contains(level)   ? " (won that often on the least budget tried)"
                       : outcome.too_hard.contains(level) ? " (not won that often on any budget tried)"
                                                          : "",
                       WinRateWanted(level), trial.WinRate(), trial.TypicalStars());
  }
}

// Seeds of levels outside the range are kept. With "20 3" and "21 5" on file, a run over 21 to 22
// that finds only seed 1 for 22 leaves "20 3" and "22 1".
void RecordWinningSeeds(int first, int last, const std::filesystem::path& folder, std::ostream& out) {
  std::vector<int> levels;
  for (int level = first; level <= last; ++level) levels.push_back(level);
  const std::map<int, std::uint64_t> found = FindWinningSeeds(levels, folder, kSeedTries);
  std::map<int, std::uint64_t> seeds = ReadWinningSeeds(folder);
  for (const int level : levels) {
    // The old seed goes even when no win is found, since it may belong to an earlier board.
    seeds.erase(level);
    if (const auto seed = found.find(level); seed != found.end()) {
      seeds[level] = seed->second;
    } else {
      out << fmt::format("level {}: no win in {} seeds\n", level, kSeedTries);
    }
  }
  // Opening the file empties it, so the old seeds must have been read by now.
  std::ofstream file(WinningSeedsFile(folder));
  for (const auto& [level, seed] : seeds) file << level << ' ' << seed << '\n';
}

}  // namespace orbly

namespace orbly {

// Levels for which no trial comes back get no line and are not in the totals.
void ReportCurve(int first, int last, const std::filesystem::path& folder, int seeds,
                 std::uint64_t first_seed, std::ostream& out) {
  std::vector<int> levels;
  for (int level = first; level <= last; ++level) levels.push_back(level);
  const std::map<int, Trial> trials = PlayLevels(levels, folder, seeds, first_seed);
  constexpr int kWidth = 40;
  int three_stars = 0;
  int starless = 0;
  out << fmt::format("level  wanted  won   stars  {:<{}}|\n", "0 ... win rate (# won, | wanted) ... 1",
                     kWidth);
  for (const auto& [level, trial] : trials) {
    const int typical = trial.TypicalStars();
    // One run with three stars is enough for the asterisk, whatever the typical win earns.
    const bool reached_three = std::ranges::find(trial.stars, 3) != trial.stars.end();
    three_stars += reached_three;
    starless += typical == 0;
    std::string bar(kWidth, ' ');
    // A rate of 0.62 gives 24.8, rounded to 25 marks; a rate of 1 fills the 40 exactly.
    const int won = static_cast<int>(std::lround(trial.WinRate() * kWidth));
    for (int i = 0; i < won; ++i) bar[static_cast<std::size_t>(i)] = '#';
    // A wanted rate of 1 would fall on index 40, one past the end, so it is held at 39. The mark
    // is drawn last and replaces a '#' where the bar reaches it.
    const int mark = std::min(kWidth - 1, static_cast<int>(std::lround(WinRateWanted(level) * kWidth)));
    bar[static_cast<std::size_t>(mark)] = '|';
    out << fmt::format("{:>5}  {:>6.2f}  {:>4.2f}  {:>5}  {}\n", level, WinRateWanted(level), trial.WinRate(),
                       fmt::format("{}{}", typical, reached_three ? "*" : ""), bar);
  }
  out << fmt::format("{} levels; three stars reached on {}; typical win without a star on {}\n",
                     trials.size(), three_stars, starless);
}

}  // namespace orbly
