#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/level_file.h"

namespace orbly {

/// What is wrong with a level on its own: each problem as a sentence.
std::vector<std::string> CheckLevel(int level, const LevelFile& file);

/// What is wrong with the road of levels as a whole: boards that repeat one another (also mirrored or with
/// their colours swapped), a game type on more than three levels in a row after level 10, and game types,
/// sub-boards and kinds met before the level whose tutorial panel introduces them. Each problem begins with
/// "level <n>: ".
std::vector<std::string> CheckRoad(const std::map<int, LevelFile>& levels);

/// The kinds that may stand on a board but stand on fewer than three of `levels`, which are meant to be the
/// whole road: a kind that a tutorial panel introduces comes back on a few levels after it. Each problem
/// names the kind and the levels that hold it.
std::vector<std::string> CheckKindsInUse(const std::map<int, LevelFile>& levels);

/// The first level on which the code may stand; 0 for a code that no level may hold.
int FirstLevelOfCode(int code);

/// The board as a text that is the same for boards that differ only by a mirror or by their colours.
std::string BoardSignature(const LevelFile& file);

}  // namespace orbly
