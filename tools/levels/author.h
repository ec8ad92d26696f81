#pragma once

#include <map>
#include <optional>
#include <string>

#include "levels/level_file.h"

namespace orbly {

/// The levels that are designed by hand and that the authoring tool leaves alone: the first twenty, every
/// level that opens a tutorial panel, the levels whose three stars the reward tasks ask for, those whose
/// pieces were placed by hand, and the last.
bool IsDesignedByHand(int level);

/// What a laid-out level is meant to be.
struct LevelPlan {
  LevelFile file;
  std::string idea;  ///< Its motif and its pieces, in words.
};

/// Lays out a level from the motifs, for its place on the road: its chapter sets how deep the board is, how
/// many colours it has and which pieces come in; its game type keeps runs of one type on the `road` (the
/// other levels) short, unless `type` fixes it; `extra_colors` makes it harder (a sinking board also deeper).
/// The same arguments give the same layout.
LevelPlan LayOutLevel(int level, std::uint64_t seed, const std::map<int, LevelFile>& road,
                      int extra_colors = 0, std::optional<GameType> type = std::nullopt);

/// The share of wins that the curve asks of the level: it falls by chapter in a sawtooth, with an easy level
/// after each hard one.
double WinRateWanted(int level);

}  // namespace orbly
