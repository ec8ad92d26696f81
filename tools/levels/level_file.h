#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/geometry.h"
#include "model/level_format.h"

namespace orbly {

/// A board as codes, row by row; `kNoCell` where a cell is empty.
inline constexpr int kNoCell = -1;
using CodeRow = std::array<int, G::cols>;
using CodeGrid = std::vector<CodeRow>;

/// The code in `cell`, `kNoCell` off the grid.
int CodeAt(const CodeGrid& grid, Index cell);
bool HasCell(const CodeGrid& grid, Index cell);

/// Everything that the three files of a level hold.
struct LevelFile {
  LevelSettings settings;
  CodeGrid grid;
  CodeGrid sub_grid;  ///< Empty on a plain board.
};

/// The level's files in `folder`; nothing, with the reason in `error`, when one is missing or unreadable.
std::optional<LevelFile> ReadLevelFile(const std::filesystem::path& folder, int level, std::string& error);

/// Writes the level's files, and removes a sub-board file that it no longer has.
void WriteLevelFile(const std::filesystem::path& folder, int level, const LevelFile& file);

/// The texts of the files.
std::string SettingsText(const LevelSettings& settings);
std::string GridText(const CodeGrid& grid);
CodeGrid ParseCodeGrid(std::string_view text, int max_rows);

}  // namespace orbly
