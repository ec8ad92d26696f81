/*
 * Turns the text of level files into settings and grids, and throws LevelFormatError with a line
 * number when a text breaks the format. Both parsers read line by line and pass their numbers
 * through ParseInteger, which accepts nothing but a complete integer. They touch no shared state;
 * storing the result is left to the caller.
 */
#include "model/level_format.h"

#include <charconv>

#include "model/fast_string_reader.h"

namespace orbly {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\v\f";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Only blanks separate fields; a tab inside a line belongs to its field.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  line = Trim(line);
  for (size_t start = 0; start < line.size();) {
    const size_t end = line.find(' ', start);
    // On the last field end is npos: substr cuts the huge length down to the rest of the line, and
    // the search from npos finds nothing, which ends the loop.
    fields.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(' ', end);
  }
  return fields;
}

int Integer(std::string_view field, int line_number) {
  if (const auto value = ParseInteger(field)) return *value;
  throw LevelFormatError(line_number, '"' + std::string(field) + "\" is not an integer");
}

std::string_view RequiredLine(FastStringReader& reader, int line_number) {
  if (const auto line = reader.ReadLine()) return *line;
  throw LevelFormatError(line_number, "the file ends before this line");
}

int LabelledInteger(std::string_view line, int line_number) {
  const auto fields = Fields(line);
  // The label's text is not checked, and fields after the second are ignored.
  if (fields.size() < 2) throw LevelFormatError(line_number, "expected a label, blanks and an integer");
  return Integer(fields[1], line_number);
}

}  // namespace

std::optional<CellToken> LevelData::At(Index cell) const {
  if (cell.row < 0 || cell.row >= RowCount() || cell.col < 0 || cell.col >= G::cols) return std::nullopt;
  return data[cell.row][cell.col];
}

std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Rejects 12a, where parsing stops early, as well as an empty text and a number too large for
  // int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

LevelSettings ParseLevelSettings(std::string_view text) {
  FastStringReader reader(text);
  LevelSettings settings;
  const std::string_view first = RequiredLine(reader, 1);
  // Without a blank, find gives npos and the whole line is taken. The line is not trimmed, so a
  // leading blank leaves an empty field and throws.
  settings.shots = Integer(first.substr(0, first.find(' ')), 1);
  const int type = LabelledInteger(RequiredLine(reader, 2), 2);
  // No check could win or lose a level of any other mode.
  if (!IsGameType(type)) throw LevelFormatError(2, "the mode is not 1 to 7, 51 or 52");
  settings.type = static_cast<GameType>(type);
  settings.target = LabelledInteger(RequiredLine(reader, 3), 3);
  if (const auto line = reader.ReadLine(); line && !Trim(*line).empty()) {
    // The enum's underlying type is int, so it can hold an out-of-range number until the check
    // below.
    settings.variant = static_cast<BoardVariant>(LabelledInteger(*line, 4));
    if (settings.variant < BoardVariant::kPlain || settings.variant > BoardVariant::kHangingBox) {
      throw LevelFormatError(4, "the board variant is not 0, 1 or 2");
    }
  }
  return settings;
}

LevelData ParseLevelGrid(std::string_view text, int max_rows) {
  FastStringReader reader(text);
  LevelData level;
  while (const auto line = reader.ReadLine()) {
    const int line_number = level.RowCount() + 1;
    if (line_number > max_rows) {
      throw LevelFormatError(line_number, "more than " + std::to_string(max_rows) + " rows");
    }
    const auto fields = Fields(*line);
    if (fields.size() > G::cols) {
      throw LevelFormatError(line_number, "more than " + std::to_string(G::cols) + " fields");
    }
    // A blank line still adds a row, which keeps row and line numbers in step. A short line leaves
    // its remaining cells empty, and "3 - 5" fills columns 0 and 2.
    auto& row = level.data.emplace_back();
    for (size_t col = 0; col < fields.size(); ++col) {
      if (fields[col] != "-") row[col] = CellToken{Integer(fields[col], line_number)};
    }
  }
  return level;
}

}  // namespace orbly
