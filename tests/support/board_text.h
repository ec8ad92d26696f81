#pragma once

#include "model/cell_grid.h"

#include <string>
#include <string_view>

namespace orbly {

/// A board written as a level file writes it: one line a row, "-" for an empty cell, and odd rows set half a
/// cell to the right. Equal boards read the same however their text was spaced.
std::string Drawn(const CellGrid& grid, int rows);
/// `text`, read as a board and written as `Drawn` writes one.
std::string Redrawn(std::string_view text);
/// The rows of `text`, moved down by `rows`, which must be even so that every cell keeps its neighbours.
std::string Lowered(std::string_view text, int rows);
/// `text` with the cell `cell` replaced by `code`.
std::string WithCell(std::string_view text, Index cell, std::string_view code);
/// The number of rows of `text`.
int RowsOf(std::string_view text);

}  // namespace orbly
