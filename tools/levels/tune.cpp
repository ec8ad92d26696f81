/*
 * Tunes how many shots or seconds a level grants by having a bot play it, and looks for seeds that
 * the bot wins with. PlayLevels is the base of both: it runs the bot on the level files in a
 * folder and turns its report into one Trial a level. TuneBudgets bisects all levels side by side,
 * so each round is one batch of play. A budget has to be written to its file before that batch,
 * because the bot is given the folder and not the map in memory.
 */
#include "levels/tune.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "playtest/levels_command.h"

namespace orbly {
namespace {

// A budget below this leaves a level no room to be played at all.
constexpr int kFewestShots = 6;
constexpr int kFewestSeconds = 20;
constexpr int kMostSeconds = 99;

bool TunesSeconds(const LevelFile& file) {
  return file.settings.type == GameType::kTimed;
}

// Returns a reference, so the search reads and sets the budget through it without asking again
// which field counts.
int& Budget(LevelFile& file) {
  return TunesSeconds(file) ? file.settings.target : file.settings.shots;
}

}  // namespace

int Trial::TypicalStars() const {
  if (stars.empty()) return 0;
  std::vector<int> sorted = stars;
  std::ranges::sort(sorted);
  // With an even count this is the upper of the two middle values: wins of 1 and 3 stars give 3.
  return sorted[sorted.size() / 2];
}

std::map<int, Trial> PlayLevels(const std::vector<int>& levels, const std::filesystem::path& folder,
                                int seeds, std::uint64_t first_seed, int jobs) {
  std::map<int, Trial> trials;
  if (levels.empty()) return trials;
  const auto [lowest, highest] = std::ranges::minmax(levels);
  std::ostringstream lines;
  // The run takes a range and not a list, so for levels 3 and 7 it also covers 4 to 6; their
  // results are dropped below.
  RunLevels({.first = lowest,
             .last = highest,
             .seeds = seeds,
             .first_seed = first_seed,
             .levels_dir = folder.string(),
             .style = BotStyle::Human(),
             .jobs = jobs},
            lines);
  std::istringstream in(lines.str());
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line, nullptr, false);
    // Lines that are not JSON, or that carry no run counts, are passed over instead of throwing.
    if (json.is_discarded() || !json.contains("runs")) continue;
    const int level = json["level"];
    if (std::ranges::find(levels, level) == levels.end()) continue;
    Trial& trial = trials[level];
    trial.runs = json["runs"];
    trial.wins = json["wins"];
    trial.stuck = json["stuck"];
    trial.stars = json["stars"].get<std::vector<int>>();
  }
  return trials;
}

TuneOutcome TuneBudgets(std::map<int, LevelFile>& levels, const std::map<int, double>& wanted,
                        const std::filesystem::path& folder, int seeds, std::uint64_t first_seed) {
  struct Search {
    int low;
    int high;
  };
  std::map<int, Search> searches;
  std::map<int, int> least;
  std::map<int, int> most;
  for (auto& [level, file] : levels) {
    if (file.settings.type == GameType::kPressure) continue;
    const int start = Budget(file);
    // A level that starts with 30 shots is searched from 10 to 60; one with 9 starts at 6, not 3.
    searches[level] = TunesSeconds(file) ? Search{kFewestSeconds, kMostSeconds}
                                         : Search{std::max(kFewestShots, start / 3), start * 2};
    least[level] = searches[level].low;
    most[level] = searches[level].high;
    ++searches[level].high;  // A budget above the range stands for "not won often enough with any".
  }
  // Halves each level's range of budgets until the least budget that is won often enough is found. The
  // more the budget, the more the wins, give or take the luck of the seeds.
  while (true) {
    std::vector<int> open;
    for (auto& [level, search] : searches) {
      if (search.low >= search.high) continue;
      // Rounds down, so the extra value at the top is never played: 20 to 100 seconds tries 60
      // first, and 99 at the highest.
      Budget(levels[level]) = (search.low + search.high) / 2;
      WriteLevelFile(folder, level, levels[level]);
      open.push_back(level);
    }
    if (open.empty()) break;
    const std::map<int, Trial> trials = PlayLevels(open, folder, seeds, first_seed);
    for (const int level : open) {
      Search& search = searches[level];
      const int budget = Budget(levels[level]);
      const auto found = trials.find(level);
      // The small margin lets a rate that equals the wanted one pass despite rounding. A level
      // without a trial counts as not won.
      const bool enough = found != trials.end() && found->second.WinRate() >= wanted.at(level) - 1e-9;
      if (enough) {
        search.high = budget;
      } else {
        search.low = budget + 1;
      }
    }
  }
  TuneOutcome outcome;
  for (auto& [level, search] : searches) {
    if (search.high == least[level]) outcome.too_easy.insert(level);
    // Never won often enough: the search ran up against the top of its range.
    if (search.low > most[level]) outcome.too_hard.insert(level);
    // Brings the extra value back into the range, so a level that is too hard keeps the largest
    // budget tried.
    search.high = std::min(search.high, most[level]);
    Budget(levels[level]) = search.high;
    WriteLevelFile(folder, level, levels[level]);
  }
  return outcome;
}

std::map<int, std::uint64_t> FindWinningSeeds(const std::vector<int>& levels,
                                              const std::filesystem::path& folder, int tries) {
  std::map<int, std::uint64_t> found;
  std::vector<int> open = levels;
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(tries) && !open.empty(); ++seed) {
    const std::map<int, Trial> trials = PlayLevels(open, folder, 1, seed);
    // Won levels leave the list, so later seeds are played only for the rest, and the seed stored
    // is the lowest that wins.
    std::erase_if(open, [&](int level) {
      const auto trial = trials.find(level);
      if (trial == trials.end() || trial->second.wins == 0) return false;
      found[level] = seed;
      return true;
    });
  }
  return found;
}

}  // namespace orbly
