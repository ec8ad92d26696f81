/*
 * Turns boards into text and back, so that tests can compare and edit them as strings. Read splits
 * text into rows of fields, and Written lays such a table out in one fixed form. Drawn and Redrawn
 * both end in Written, which makes their results comparable.
 */
#include "support/board_text.h"

#include <fmt/format.h>

#include <cassert>
#include <sstream>
#include <vector>

namespace orbly {
namespace {

using Table = std::vector<std::vector<std::string>>;

// A blank line between others stays as an empty row, so the rows below keep their number and their
// shift. Blank lines at the end are dropped: "1\n\n2\n\n" gives three rows.
Table Read(std::string_view text) {
  Table table;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string>& row = table.emplace_back();
    std::istringstream fields(line);
    for (std::string field; fields >> field;) row.push_back(field);
  }
  while (!table.empty() && table.back().empty()) table.pop_back();
  return table;
}

// Short rows are filled up with "-", and fields beyond the row's length are left out.
std::string Written(const Table& table) {
  std::string text;
  for (int row = 0; row < std::ssize(table); ++row) {
    if (row % 2) text += "  ";
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const auto& fields = table[static_cast<std::size_t>(row)];
      const std::string& field = col < std::ssize(fields) ? fields[static_cast<std::size_t>(col)] : "-";
      text += fmt::format("{:>3} ", field);
    }
    text += "\n";
  }
  return text;
}

}  // namespace

std::string Drawn(const CellGrid& grid, int rows) {
  // The grid's own rows are drawn even when there are more than `rows`, so a stray bubble shows up
  // in a comparison.
  Table table(static_cast<std::size_t>(std::max(rows, grid.MaxRow() + 1)));
  for (int row = 0; row < std::ssize(table); ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const Bubble* bubble = grid.Get({row, col});
      table[static_cast<std::size_t>(row)].push_back(bubble ? std::to_string(Code(bubble->type)) : "-");
    }
  }
  return Written(table);
}

std::string Redrawn(std::string_view text) {
  return Written(Read(text));
}

std::string Lowered(std::string_view text, int rows) {
  assert(rows % 2 == 0);
  // Each newline in front reads as an empty row.
  return std::string(static_cast<std::size_t>(rows), '\n') + std::string(text);
}

std::string WithCell(std::string_view text, Index cell, std::string_view code) {
  Table table = Read(text);
  // The table grows to reach the cell. For row 2, column 3 of a one-row text, two rows are added
  // and the last gets three "-" before the code.
  if (std::ssize(table) <= cell.row) table.resize(static_cast<std::size_t>(cell.row + 1));
  auto& row = table[static_cast<std::size_t>(cell.row)];
  if (std::ssize(row) <= cell.col) row.resize(static_cast<std::size_t>(cell.col + 1), "-");
  row[static_cast<std::size_t>(cell.col)] = code;
  std::string written;
  for (const auto& fields : table) {
    for (const std::string& field : fields) written += field + " ";
    written += "\n";
  }
  return written;
}

int RowsOf(std::string_view text) {
  return static_cast<int>(Read(text).size());
}

}  // namespace orbly
