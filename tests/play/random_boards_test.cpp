// Boards of every code in any arrangement, multi-cell pieces broken or whole, take shots in every direction.

#include "platform/base/random.h"
#include "play/main_board.h"
#include "play/shooter_queue.h"
#include "support/board_text.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace orbly {
namespace {

using enum BubbleKind;
using RandomBoardTest = PlayTest;

/// Every kind that a level file may hold.
std::vector<int> AllKinds() {
  std::vector<int> kinds;
  const auto add = [&](int first, int last) {
    for (int code = first; code <= last; ++code) kinds.push_back(code);
  };
  add(0, 8);
  add(11, 15);
  add(21, 28);
  add(30, 78);
  add(80, 88);
  add(91, 99);
  add(201, 208);
  add(210, 210);
  return kinds;
}

/// The same, and the solid tokens of those below a hundred.
std::vector<int> AllCodes() {
  std::vector<int> codes = AllKinds();
  for (const int kind : AllKinds()) {
    if (kind < 100) codes.push_back(kind == 0 ? 200 : kind + 100);
  }
  return codes;
}

/// Rows of random codes; in about half the rows a colour stands in every other cell, so that the board has
/// something to hang by and to match.
std::string RandomBoard(Random& random, int rows, const std::vector<int>& codes) {
  std::string text;
  for (int row = 0; row < rows; ++row) {
    const bool mostly_colours = random.Below(2) == 0;
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const int roll = random.Below(10);
      if (roll < 3) {
        text += "- ";
      } else if (mostly_colours && roll < 7) {
        text += fmt::format("{} ", random.Between(1, 6));
      } else {
        text += fmt::format("{} ", random.Pick(codes));
      }
    }
    text += "\n";
  }
  return text;
}

/// Every bubble on `board` knows its cell, stands in no other and is of a kind that exists; on a board that
/// swings, it is also within the width of the screen. (A wheel may be anchored so that its edge stands off
/// the screen until it turns.)
void ExpectSound(const Board& board, const std::vector<int>& kinds, bool swings) {
  std::set<const Bubble*> seen;
  for (const Index cell : board.grid().OccupiedCells()) {
    const Bubble& bubble = *board.At(cell);
    EXPECT_EQ(bubble.cell(), cell);
    EXPECT_TRUE(seen.insert(&bubble).second) << "a bubble in two cells";
    if (swings) {
      EXPECT_LE(std::abs(bubble.position().x), kDesignWidth / 2) << cell.row << ", " << cell.col;
    }
    EXPECT_TRUE(Code(bubble.type) > 0 && std::ranges::count(kinds, Code(bubble.type)) == 1)
        << Code(bubble.type) << " in " << cell.row << ", " << cell.col;
  }
}

/// Nothing on the main board floats: every bubble hangs from the top row, or from the middle of a round
/// board.
void ExpectAllHang(const Board& board) {
  const bool round = IsRoundBoard(Commondata.current_game_type);
  std::set<std::pair<int, int>> reached;
  std::vector<Index> queue;
  if (round) {
    queue.push_back(kCenterCell);
  } else {
    for (int col = 0; col < G::cols; ++col) {
      if (board.At({0, col})) queue.push_back({0, col}), reached.insert({0, col});
    }
  }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const Index cell : Misc::GetNeighbours(queue[next])) {
      if (board.At(cell) && reached.insert({cell.row, cell.col}).second) queue.push_back(cell);
    }
  }
  for (const Index cell : board.grid().OccupiedCells()) {
    EXPECT_TRUE(reached.contains({cell.row, cell.col}))
        << Code(board.KindAt(cell)) << " floats in " << cell.row << ", " << cell.col;
  }
}

constexpr std::array kGameTypes{GameType::kTimed,           GameType::kTopClearing, GameType::kRescue,
                                GameType::kRotatingMonster, GameType::kMonsterDrop, GameType::kPressure,
                                GameType::kEnergyCore,      GameType::kTigerDrop,   GameType::kDragonDrop};
constexpr std::array kShooters{Color1, Color2, Color3, CleanBooster, ColorBooster, BombReward, LineReward};
constexpr int kBoardsPerGameType = 12;
constexpr int kShotsPerBoard = 12;

TEST_F(RandomBoardTest, RandomBoardsTakeRandomShotsToTheEnd) {
  Random random(20261230);
  const std::vector<int> codes = AllCodes();
  const std::vector<int> kinds = AllKinds();
  for (const GameType type : kGameTypes) {
    for (int board = 0; board < kBoardsPerGameType; ++board) {
      const auto variant = static_cast<BoardVariant>(board % 3);
      const int rows = IsRoundBoard(type) ? 11 : random.Between(3, 12);
      TestLevel test_level{.type = type,
                           .shots = 30,
                           .target = 3,
                           .grid = RandomBoard(random, rows, codes),
                           .variant = variant};
      if (variant != BoardVariant::kPlain)
        test_level.sub_grid = RandomBoard(random, random.Between(2, 9), codes);
      SCOPED_TRACE(fmt::format("game type {}, variant {}\n{}\n{}", static_cast<int>(type),
                               static_cast<int>(variant), test_level.grid, test_level.sub_grid));
      Launch({.seed = random.Next()});
      Start(test_level);
      for (int shot = 0; shot < kShotsPerBoard; ++shot) {
        if (Commondata.game_is_pause || level().iswinorlose() || !level().queue().shooter()) break;
        const std::vector<Index> before = level().grid().OccupiedCells();
        LoadColor(random.Pick(kShooters));
        ShootAt({random.Uniform(-230, 230), random.Uniform(-120, 380)});
        ExpectSound(level().board(), kinds, false);
        // What a board held at the start falls only with the first shot that it resolves.
        if (level().grid().OccupiedCells() != before) ExpectAllHang(level().board());
        if (const SubBoard* sub_board = level().board().sub_boards().Lowest())
          ExpectSound(*sub_board, kinds, variant == BoardVariant::kHangingBox);
        if (HasFailure()) return;
      }
      game().Advance(3);
    }
  }
}

}  // namespace
}  // namespace orbly
