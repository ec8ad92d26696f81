#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/bubble_kind.h"
#include "model/geometry.h"
#include "model/level_mode.h"

namespace orbly {

/// A level's settings file.
struct LevelSettings {
  int shots = 0;
  GameType type = GameType::kNone;
  int target = 0;  ///< Seconds in a timed level.
  BoardVariant variant = BoardVariant::kPlain;
};

/// A grid file: one row for each of its lines.
struct LevelData {
  std::vector<std::array<std::optional<CellToken>, G::cols>> data;

  int RowCount() const { return static_cast<int>(data.size()); }
  /// Nothing for an empty cell or one beyond the file.
  std::optional<CellToken> At(Index cell) const;
};

/// A sub-board's file has the layout of the main board's.
using LevelDataMove = LevelData;

/// A text that is outside its format.
struct LevelFormatError : std::runtime_error {
  LevelFormatError(int line_number, const std::string& problem) : runtime_error(problem), line(line_number) {}

  int line;  ///< Counted from 1.
};

/// The whole of `text` as a decimal integer.
std::optional<int> ParseInteger(std::string_view text);

/// Throws `LevelFormatError`.
LevelSettings ParseLevelSettings(std::string_view text);

/// Throws `LevelFormatError`, also for more than `max_rows` lines.
LevelData ParseLevelGrid(std::string_view text, int max_rows);

}  // namespace orbly
