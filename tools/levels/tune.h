#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "levels/level_file.h"
#include "playtest/bot.h"

namespace orbly {

/// What the bot made of a level.
struct Trial {
  int runs = 0;
  int wins = 0;
  int stuck = 0;
  std::vector<int> stars;  ///< Of each win.

  double WinRate() const { return runs ? static_cast<double>(wins) / runs : 0; }
  /// The stars of the bot's typical win; 0 without a win.
  int TypicalStars() const;
};

/// Plays every level of `levels` (whose files are in `folder`) `seeds` times, from `first_seed` on, with the
/// human-like bot, `jobs` at once (0: one a core).
std::map<int, Trial> PlayLevels(const std::vector<int>& levels, const std::filesystem::path& folder,
                                int seeds, std::uint64_t first_seed, int jobs = 0);

/// For each level, the budget that the bot needs to win it about as often as `wanted` asks: shots, or seconds
/// on a timed level. The files in `folder` are rewritten on the way and left with the budgets found.
struct TuneOutcome {
  std::set<int> too_easy;  ///< Won often enough with the least budget tried.
  std::set<int> too_hard;  ///< Not won often enough even with the most.
};
TuneOutcome TuneBudgets(std::map<int, LevelFile>& levels, const std::map<int, double>& wanted,
                        const std::filesystem::path& folder, int seeds, std::uint64_t first_seed);

/// The first seed, from 1 on, with which the bot wins each level; levels that it does not win with any of
/// the first `tries` are left out.
std::map<int, std::uint64_t> FindWinningSeeds(const std::vector<int>& levels,
                                              const std::filesystem::path& folder, int tries);

}  // namespace orbly
