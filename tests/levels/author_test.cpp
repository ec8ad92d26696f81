#include "levels/author.h"

#include <gtest/gtest.h>

#include "levels/soundness.h"
#include "model/bubble_kind.h"

namespace orbly {
namespace {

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

}  // namespace
}  // namespace orbly
