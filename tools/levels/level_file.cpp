/*
 * Moves a level between its text files and a LevelFile in memory. Reading parses the settings
 * first, since the game type and the board variant decide how the grids are parsed and whether a
 * sub-board is needed. Writing runs the other way, through SettingsText and GridText. Text that
 * breaks the format comes back as a message to the caller, whereas a failed write is thrown.
 */
#include "levels/level_file.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "model/chapters.h"
#include "model/levels.h"

namespace orbly {
namespace {

std::filesystem::path FileOf(const std::filesystem::path& folder, const char* prefix, int level) {
  return folder / fmt::format("{}{}.txt", prefix, LevelFileNumber(level));
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// The column limit comes from Misc::RowLength for that row, not from CodeRow, which has the same
// size in every row.
bool HasCell(const CodeGrid& grid, Index cell) {
  return cell.row >= 0 && cell.row < static_cast<int>(grid.size()) && cell.col >= 0 &&
         cell.col < Misc::RowLength(cell.row);
}

// The bounds are tested before the casts to an unsigned type, where a row of -1 would become a
// huge index.
int CodeAt(const CodeGrid& grid, Index cell) {
  return HasCell(grid, cell) ? grid[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)]
                             : kNoCell;
}

CodeGrid ParseCodeGrid(std::string_view text, int max_rows) {
  const LevelData data = ParseLevelGrid(text, max_rows);
  CodeGrid grid;
  for (const auto& row : data.data) {
    CodeRow& codes = grid.emplace_back();
    // Columns past the end of a short parsed row, and cells that hold nothing, keep kNoCell.
    codes.fill(kNoCell);
    for (std::size_t col = 0; col < row.size(); ++col) {
      if (row[col]) codes[col] = row[col]->code;
    }
  }
  return grid;
}

std::optional<LevelFile> ReadLevelFile(const std::filesystem::path& folder, int level, std::string& error) {
  const auto settings = ReadText(FileOf(folder, kSettingsFilePrefix, level));
  const auto grid = ReadText(FileOf(folder, kGridFilePrefix, level));
  if (!settings || !grid) {
    error = "a file is missing";
    return std::nullopt;
  }
  try {
    LevelFile file;
    file.settings = ParseLevelSettings(*settings);
    // The row limit depends on the type just parsed: 11 for a round board, 250 for the others.
    file.grid = ParseCodeGrid(*grid, IsRoundBoard(file.settings.type) ? 11 : 250);
    if (file.settings.variant != BoardVariant::kPlain) {
      const auto sub = ReadText(FileOf(folder, kSubBoardFilePrefix, level));
      if (!sub) {
        error = "its sub-board file is missing";
        return std::nullopt;
      }
      file.sub_grid = ParseCodeGrid(*sub, file.settings.variant == BoardVariant::kRotating ? 12 : 100);
    }
    return file;
  } catch (const LevelFormatError& failure) {
    // Format errors alone become a message here; other exceptions go on to the caller.
    error = fmt::format("line {}: {}", failure.line, failure.what());
    return std::nullopt;
  }
}

std::string SettingsText(const LevelSettings& settings) {
  return fmt::format("{}\nmode {}\ntarget {}\nboard {}\n", settings.shots, static_cast<int>(settings.type),
                     settings.target, static_cast<int>(settings.variant));
}

std::string GridText(const CodeGrid& grid) {
  std::string text;
  for (std::size_t row = 0; row < grid.size(); ++row) {
    // Odd rows start with one extra space, so 5, an empty cell and 7 in row 1 begin as " 5 - 7".
    if (row % 2 == 1) text += ' ';
    const int length = Misc::RowLength(static_cast<int>(row));
    for (int col = 0; col < length; ++col) {
      const int code = grid[row][static_cast<std::size_t>(col)];
      if (col > 0) text += ' ';
      text += code == kNoCell ? std::string("-") : std::to_string(code);
    }
    text += '\n';
  }
  return text;
}

void WriteLevelFile(const std::filesystem::path& folder, int level, const LevelFile& file) {
  WriteText(FileOf(folder, kSettingsFilePrefix, level), SettingsText(file.settings));
  WriteText(FileOf(folder, kGridFilePrefix, level), GridText(file.grid));
  const auto sub = FileOf(folder, kSubBoardFilePrefix, level);
  if (file.sub_grid.empty()) {
    // Removing a file that is not there is no error, so a plain board needs no test first.
    std::filesystem::remove(sub);
  } else {
    WriteText(sub, GridText(file.sub_grid));
  }
}

}  // namespace orbly
