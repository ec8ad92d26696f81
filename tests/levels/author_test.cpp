#include "levels/author.h"

#include <gtest/gtest.h>

#include <set>

#include "levels/soundness.h"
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

int Bubbles(const CodeGrid& grid) {
  int count = 0;
  for (const CodeRow& row : grid) {
    for (const int code : row) count += code != kNoCell;
  }
  return count;
}

bool Holds(const CodeGrid& grid, bool (*is)(BubbleKind)) {
  for (const CodeRow& row : grid) {
    for (const int code : row) {
      if (code != kNoCell && is(CellToken{code}.Kind())) return true;
    }
  }
  return false;
}

// The pieces that cut into a board drop what no longer hangs from the top row, which on a round board is
// everything: a round board keeps its flower, whatever pieces the late chapters bring.
TEST(LaidOutLevels, RoundBoardsKeepTheirBubblesInTheLastChapter) {
  for (const GameType type : {GameType::kRotatingMonster, GameType::kEnergyCore}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      const LevelPlan plan = LayOutLevel(490, seed, {}, 0, type);
      EXPECT_GT(Bubbles(plan.file.grid), 12) << plan.idea;
    }
  }
}

// The pieces of the last chapter come in once their tutorials have been, and the boards that hold them
// are sound.
TEST(LaidOutLevels, PlaceTheLastPiecesOnlyAfterTheirTutorials) {
  const auto is_plank = [](BubbleKind kind) { return IsScheme(kind); };
  const auto is_launcher = [](BubbleKind kind) { return IsBombLauncherCell(kind); };
  bool planks_later = false;
  bool launchers_later = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    for (const int level : {425, 455, 475}) {
      const LevelPlan plan = LayOutLevel(level, seed, {}, 0, GameType::kTopClearing);
      if (level < 431) {
        EXPECT_FALSE(Holds(plan.file.grid, is_plank)) << level << ": " << plan.idea;
      }
      if (level < 461) {
        EXPECT_FALSE(Holds(plan.file.grid, is_launcher)) << level << ": " << plan.idea;
      }
      if (level > 461 && CheckLevel(level, plan.file).empty()) {
        planks_later |= Holds(plan.file.grid, is_plank);
        launchers_later |= Holds(plan.file.grid, is_launcher);
      }
    }
  }
  EXPECT_TRUE(planks_later);
  EXPECT_TRUE(launchers_later);
}

// Every windmill and every way of laying a laser comes from the tool too, on boards that are sound, and a
// rising beam's gun keeps room beside it along the wall.
TEST(LaidOutLevels, PlaceEveryWindmillAndLasersThatRiseFromTheWalls) {
  std::set<int> kinds;
  for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
    for (const int level : {310, 420, 480}) {
      const LevelPlan plan = LayOutLevel(level, seed, {}, 0, GameType::kTopClearing);
      if (!CheckLevel(level, plan.file).empty()) continue;
      const CodeGrid& grid = plan.file.grid;
      for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
        for (int col = 0; col < G::cols; ++col) {
          const int code = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
          kinds.insert(code);
          if (code == Code(Laser60)) {
            EXPECT_EQ(CodeAt(grid, {row, 0}), kNoCell) << plan.idea;
          }
          if (code == Code(Laser120)) {
            EXPECT_EQ(CodeAt(grid, {row, 9}), kNoCell) << plan.idea;
          }
        }
      }
    }
  }
  for (const BubbleKind kind : {Windmill, BubbleKind::WindmillVariantFirst, BubbleKind::WindmillVariantLast,
                                Laser0, Laser60, Laser120}) {
    EXPECT_TRUE(kinds.contains(Code(kind))) << Code(kind);
  }
  for (int code = Code(BubbleKind::WindmillVariantFirst); code <= Code(BubbleKind::WindmillVariantLast);
       ++code)
    EXPECT_TRUE(kinds.contains(code)) << code;
}

}  // namespace
}  // namespace orbly
