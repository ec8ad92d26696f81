#include "levels/author.h"

#include <gtest/gtest.h>

#include "model/bubble_kind.h"
#include "pieces/ranges.h"

namespace orbly {
namespace {

using enum BubbleKind;

// The cells that an eruption of `kind` turns into snow beyond its own.
std::vector<Index> EruptionPath(BubbleKind kind, Index cell) {
  constexpr int kReach = 3;
  std::vector<Index> path;
  const auto walk = [&](HexStep step) {
    for (int k = 1; k <= kReach; ++k) path.push_back(cell + k * step);
  };
  if (kind == EruptionLeft || kind == EruptionCenter) walk(kLeft);
  if (kind == EruptionRight || kind == EruptionCenter) walk(kRight);
  if (kind == EruptionLeftOblique) walk(kUpLeft);
  if (kind == EruptionRightOblique) walk(kUpRight);
  return path;
}

struct Found {
  int eruptions = 0;
  int tracks = 0;
};

Found PiecesOf(const CodeGrid& grid, int level) {
  Found found;
  for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
    for (int col = 0; col < G::cols; ++col) {
      const int code = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (code == Code(LeftTrackStart) || code == Code(RightTrackStart)) ++found.tracks;
      const BubbleKind kind = CellToken{code}.Kind();
      if (!IsEruption(kind)) continue;
      ++found.eruptions;
      for (const Index cell : EruptionPath(kind, {row, col})) {
        EXPECT_TRUE(HasCell(grid, cell) && cell.row >= 1)
            << "level " << level << ": the eruption at (" << row << ", " << col << ") runs off the board at ("
            << cell.row << ", " << cell.col << ")";
      }
    }
  }
  return found;
}

// Energy tracks and cold eruptions come in after their tutorials, and every eruption has its whole path on
// the board, so that a bomb at its end goes off.
TEST(LaidOutLevels, BringTracksAndEruptionsInAfterTheirTutorials) {
  Found before;
  Found after;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    for (const int level : {298, 300, 398, 400}) {
      const Found found = PiecesOf(LayOutLevel(level, seed, {}).file.grid, level);
      before.eruptions += found.eruptions;
      if (level < 301) before.tracks += found.tracks;
    }
    for (const int level : {402, 405, 417}) {
      const Found found = PiecesOf(LayOutLevel(level, seed, {}).file.grid, level);
      after.eruptions += found.eruptions;
      after.tracks += found.tracks;
    }
  }
  EXPECT_EQ(before.eruptions, 0);
  EXPECT_EQ(before.tracks, 0);
  EXPECT_GT(after.eruptions, 10);
  EXPECT_GT(after.tracks, 5);
}

}  // namespace
}  // namespace orbly
