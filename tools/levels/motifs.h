#pragma once

#include <string>

#include "levels/level_file.h"
#include "platform/base/random.h"

namespace orbly {

/// A board's outline before it is coloured: 0 where a bubble goes, `kNoCell` elsewhere.
struct Outline {
  CodeGrid cells;
  std::string name;  ///< What it shows, such as "a heart".
};

/// The outlines of the boards that hang from the top, `depth` rows deep (6 to 14); with `by_necks`, only
/// those that hang by narrow necks.
Outline HangingOutline(Random& random, int depth, bool by_necks = false);
/// The outline of a round board: rings and petals within its turning circle, without its core.
Outline RoundOutline(Random& random);
/// The outline of the box that hangs from the root cell of its grid, or of a wheel about its hub.
Outline BoxOutline(Random& random);
Outline WheelOutline(Random& random);

/// Colours the outline's cells with `colors` of the colours 1 to 8, in patches: clusters, stripes or rings,
/// at times mirrored about the middle; or in bands of rows.
void ColorOutline(CodeGrid& cells, Random& random, int colors, bool bands = false);

/// The cells that no longer hang from row 0 (or from `hold`) are emptied.
void DropLooseCells(CodeGrid& cells, Index hold = {-1, -1});

/// Where a cell stands, in bubble radii: x across from the middle, y down from the top row.
Vec2 CellPoint(Index cell);

}  // namespace orbly
