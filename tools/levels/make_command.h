#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "model/level_mode.h"

namespace orbly {

struct MakeCommand {
  int first = 21;
  int last = 21;
  std::filesystem::path folder;
  int seeds = 10;                   ///< Bot runs a level for each budget tried.
  std::uint64_t first_seed = 1000;  ///< Kept apart from the seeds that the curve is checked with.
  std::optional<GameType> type;     ///< The game type of every level laid out; else one is picked for each.
};

/// Lays out every level of the range that is not designed by hand, sound and unlike every other level,
/// tunes its budget with the bot towards the curve, writes its files and prints a line for it.
void MakeLevels(const MakeCommand& command, std::ostream& out);

/// The file of winning seeds, beside the level files: a line "<level> <seed>" for each level.
std::filesystem::path WinningSeedsFile(const std::filesystem::path& folder);
std::map<int, std::uint64_t> ReadWinningSeeds(const std::filesystem::path& folder);

/// Tunes the budget of each of `levels` (shots, or seconds on a timed level) towards the curve, as
/// `MakeLevels` does for the levels that it lays out, and prints a line for each. Sinking boards have no
/// budget to tune.
void TuneLevels(const std::vector<int>& levels, const std::filesystem::path& folder, int seeds,
                std::uint64_t first_seed, std::ostream& out);

/// Finds the first seed with which the bot wins each level of the range and records it in that file.
void RecordWinningSeeds(int first, int last, const std::filesystem::path& folder, std::ostream& out);

}  // namespace orbly

namespace orbly {

/// Plays each level of the range `seeds` times from `first_seed` on (seeds the tuning did not use), and
/// prints the win rate that the curve asks and the one found, level by level as a text plot, and the stars.
void ReportCurve(int first, int last, const std::filesystem::path& folder, int seeds,
                 std::uint64_t first_seed, std::ostream& out);

}  // namespace orbly
