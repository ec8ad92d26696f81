/*
 * Checks how board cells map to positions and back, the order in which a cell's neighbours come,
 * and which chapter a level number leads to. The round trip over 250 rows works only if both
 * conversions and the running square number agree on the length of each row.
 */
#include "model/geometry.h"

#include <gmock/gmock.h>

#include "model/chapters.h"

namespace orbly {
namespace {

using testing::ElementsAre;

constexpr LBRect kBounds{-231, -100, 462, 600};

TEST(Geometry, CellsAndPositionsConvertBothWays) {
  EXPECT_EQ(Misc::IndexToPosition(kBounds, {0, 0}, -1), Vec3(-210, 479, -1));
  EXPECT_EQ(Misc::IndexToPosition(kBounds, {1, 0}, 0).x, -189);
  EXPECT_NEAR(Misc::IndexToPosition(kBounds, {1, 0}, 0).y, 479 - 36.373f, 0.001f);
  int square = 0;
  for (int row = 0; row < 250; ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const Index cell{row, col};
      // A cell owns a box, not a circle: 20 and 17 lie just under half a cell's width (21) and
      // half the row spacing (18.19), though that corner is about 26 from the centre.
      for (const Vec3 offset : {Vec3(0), Vec3(20, 17, 0), Vec3(-20, -17, 0)}) {
        ASSERT_EQ(Misc::PositionToIndex(kBounds, Misc::IndexToPosition(kBounds, cell, 0) + offset), cell);
      }
      ASSERT_EQ(Misc::SquareIndex(cell), square++);
    }
  }
}

TEST(Geometry, PointsOffTheBoard) {
  EXPECT_EQ(Misc::PositionToIndex(kBounds, {260, 479, 0}), (Index{0, 11}));
  // An odd row holds the column within 0 to 9 past either side, while row 0 above gives 11, a cell
  // centred on 252 and off the board.
  EXPECT_EQ(Misc::PositionToIndex(kBounds, {260, 443, 0}), (Index{1, 9}));
  EXPECT_EQ(Misc::PositionToIndex(kBounds, {-260, 443, 0}), (Index{1, 0}));
  EXPECT_EQ(Misc::PositionToIndex(kBounds, {260, 515, 0}), (Index{-1, 9}));
}

TEST(Geometry, NeighboursFollowTheRowsParity) {
  EXPECT_THAT(Misc::GetNeighbours({0, 0}),
              ElementsAre(Index{-1, -1}, Index{-1, 0}, Index{0, -1}, Index{0, 1}, Index{1, -1}, Index{1, 0}));
  EXPECT_THAT(Misc::GetNeighbours({1, 0}),
              ElementsAre(Index{0, 0}, Index{0, 1}, Index{1, -1}, Index{1, 1}, Index{2, 0}, Index{2, 1}));
}

TEST(Chapters, TheLastLevelOfAChapterLeadsToTheNextMap) {
  // The pairs bracket each border: 104 still gives 1, and 105 gives 2.
  const std::pair<int, int> cases[] = {{0, 1},   {104, 1}, {105, 2}, {202, 2}, {203, 3},
                                       {302, 3}, {303, 4}, {407, 4}, {408, 5}, {500, 5}};
  for (const auto& [level, chapter] : cases) EXPECT_EQ(ChapterAfter(level).number, chapter) << level;
}

}  // namespace
}  // namespace orbly
