#pragma once

#include <filesystem>
#include <string>

namespace orbly {

/// Opens each level from `first` to `last` in the game, as the player first sees it ready to aim, and lays
/// the pictures out small, ten to a row, in one PNG file. The level files are read from `levels_folder`, or
/// from the game's own when it is empty.
void DrawLevelSheet(int first, int last, const std::filesystem::path& levels_folder, const std::string& path);

}  // namespace orbly
