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

// How many eruptions the grid holds; each one's path is checked.
int EruptionsOf(const CodeGrid& grid, int level) {
  int found = 0;
  for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
    for (int col = 0; col < G::cols; ++col) {
      const int code = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      const BubbleKind kind = CellToken{code}.Kind();
      if (!IsEruption(kind)) continue;
      ++found;
      for (const Index cell : EruptionPath(kind, {row, col})) {
        EXPECT_TRUE(HasCell(grid, cell) && cell.row >= 1)
            << "level " << level << ": the eruption at (" << row << ", " << col << ") runs off the board at ("
            << cell.row << ", " << cell.col << ")";
      }
    }
  }
  return found;
}

// Cold eruptions come in after their tutorial, and every one has its whole path on the board, so that a bomb
// at its end goes off.
TEST(LaidOutLevels, BringEruptionsInAfterTheirTutorialWithTheirPathsOnTheBoard) {
  int before = 0;
  int after = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    for (const int level : {398, 400}) before += EruptionsOf(LayOutLevel(level, seed, {}).file.grid, level);
    for (const int level : {402, 405, 417})
      after += EruptionsOf(LayOutLevel(level, seed, {}).file.grid, level);
  }
  EXPECT_EQ(before, 0);
  EXPECT_GT(after, 10);
}

}  // namespace
}  // namespace orbly
