#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levels/level_file.h"

namespace orbly {

/// The committed level files, beside the sources.
std::filesystem::path SourceLevelsFolder();

/// Every level of 1 to 500 whose files are in `folder`. Levels that cannot be read are in `problems`.
std::map<int, LevelFile> ReadRoad(const std::filesystem::path& folder, std::vector<std::string>& problems);

/// Every problem of every level in `folder`, and of the road that they make.
std::vector<std::string> CheckFolder(const std::filesystem::path& folder);

}  // namespace orbly
