/*
 * Checks how the board keeps track of its cells and how a single bubble lives and leaves. The
 * board tests fill cells by hand through Put, which both places a ball and enters it into the
 * grid, then ask the grid for rows, colours, reach or free neighbours. The answers also depend on
 * the level, the game type and the board variant in Commondata, so the same cells are asked again
 * after one of these has changed. The bubble tests need no board: they follow a bubble through its
 * kind, its delayed removal, the pool, and the host that is told about its pop and sound.
 */
#include "model/bubble_grid.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "model/commondata.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_pool.h"
#include "support/game_test.h"

namespace orbly {
namespace {

using enum BubbleKind;
using testing::ElementsAre;
using testing::IsEmpty;

// Serves both to place the balls and to measure how far they have moved, so a ball at rest has a
// shift of zero.
Vec3 PositionOf(Index cell) {
  return Misc::IndexToPosition({-231, 0, 462, 300}, cell, 0);
}

// Makes a new object on every call, even for a cell that the grid refuses. In that case the ball
// exists in the scene only.
Bubble& Put(CellGrid& grid, Index cell, BubbleKind kind = Color1) {
  SceneObject& object = NewObject("ball", PositionOf(cell));
  // Set to the board's scale, which the shake test later expects the balls to return to.
  object.SetLocalScale(kBubbleScale);
  Bubble& bubble = object.Add<Bubble>();
  bubble.Become(kind);
  grid.Set(cell, bubble);
  return bubble;
}

class BubbleGridTest : public GameTest {
 protected:
  BubbleGridTest() { grid.Reset(); }

  // Made after the GameTest base is constructed, so there is already a game to put the board into,
  // and before the constructor's body resets it.
  BubbleGrid& grid = NewObject("Board").Add<BubbleGrid>();
};

TEST_F(BubbleGridTest, CellsOutsideReadAsEmptyAndAreNeverWritten) {
  // One cell past each side: above, left, below and right. Removing there must do nothing as well.
  for (const Index cell : {Index{-1, 0}, Index{1, -1}, Index{251, 0}, Index{0, 11}}) {
    Put(grid, cell);
    EXPECT_EQ(grid.Get(cell), nullptr);
    grid.Remove(cell);
  }
  EXPECT_EQ(grid.Count(), 0);
  // An empty board answers -1, so row 0 still means that a bubble is there.
  EXPECT_EQ(grid.MaxRow(), -1);
  EXPECT_THAT(grid.GetAllUniqueTypes(), IsEmpty());
}

TEST_F(BubbleGridTest, TheLowestRowFollowsRemovedAndDestroyedBubbles) {
  Put(grid, {2, 0});
  Bubble& middle = Put(grid, {7, 3});
  Put(grid, {30, 1});
  EXPECT_EQ(grid.MaxRow(), 30);
  grid.Remove({30, 1});
  EXPECT_EQ(grid.MaxRow(), 7);
  // The object is destroyed without telling the grid, which must still stop counting it and fall
  // back to row 2.
  middle.object().Destroy();
  EXPECT_EQ(grid.MaxRow(), 2);
  EXPECT_EQ(grid.Count(), 1);
  Put(grid, {9, 9});
  EXPECT_EQ(grid.MaxRow(), 9);
}

TEST_F(BubbleGridTest, TheColourBandDependsOnTheLevelAndWidensWhenItHoldsNoColour) {
  // Ice is no colour, but it still makes 20 the lowest row, from which the band is measured
  // upwards.
  Put(grid, {20, 0}, Ice);
  Put(grid, {9, 0}, Color8);
  Commondata.level_number = 6;
  EXPECT_THAT(grid.GetAllUniqueTypes(), IsEmpty());
  // Row 9 was still out of reach and row 10 is in: the widened band goes 10 rows up from 20.
  Put(grid, {10, 0}, Color7);
  EXPECT_THAT(grid.GetAllUniqueTypes(), ElementsAre(Color7));

  Put(grid, {13, 0}, Color1);
  Put(grid, {16, 0}, Color2);
  Put(grid, {17, 5}, Color3);
  Put(grid, {17, 2}, Color4);
  Put(grid, {18, 2}, Color3);
  // Colours come from the lowest row upwards, each once: 18 gives Color3, 17 adds Color4, 16
  // Color2 and 13 Color1. Now that the normal band holds colours it is not widened, so Color7 in
  // row 10 drops out.
  EXPECT_THAT(grid.GetAllUniqueTypes(), ElementsAre(Color3, Color4, Color2, Color1));
  Commondata.level_number = 5;
  // At level 5 the band ends at row 17, so Color2 in row 16 is already too high.
  EXPECT_THAT(grid.GetAllUniqueTypes(), ElementsAre(Color3, Color4));
  Commondata.current_game_type = GameType::kEnergyCore;
  // Here the whole board counts: Color1 to Color4 together with Color7 and Color8 make six, and
  // Ice is still left out.
  EXPECT_EQ(grid.GetAllUniqueTypes().size(), 6u);
}

TEST_F(BubbleGridTest, EachPieceReachesItsOwnNumberOfRows) {
  // One bubble a row makes the size of a result equal to the number of rows reached, out of 13.
  for (int row = 0; row <= 12; ++row) Put(grid, {row, 0});
  EXPECT_EQ(grid.GetAllBubbleCanMoveTo().size(), 8u);
  EXPECT_EQ(grid.GetAllBubbleCanGiveBomb().size(), 9u);
  // The last cell is the furthest one reached: row 3, nine rows above the lowest.
  EXPECT_EQ(grid.GetAllBubbleLightning(Color1).back(), (Index{3, 0}));
  Commondata.current_game_type = GameType::kRotatingMonster;
  EXPECT_EQ(grid.GetAllBubbleCanGiveBomb().size(), 13u);
}

TEST_F(BubbleGridTest, ASubBoardOffersAllItsColoursOnlyWhenItRotates) {
  auto& box = NewObject("Box").Add<MoveBubbleGrid>();
  box.ResetBox();
  Put(box, {0, 5}, Color1);
  Put(box, {4, 5}, Color2);
  Commondata.current_game_addType = BoardVariant::kRotating;
  // Rows 0 and 4 both count while the box rotates, lowest first. The hanging box offers only the
  // colour of row 4.
  EXPECT_THAT(box.GetAllUniqueTypes(), ElementsAre(Color2, Color1));
  Commondata.current_game_addType = BoardVariant::kHangingBox;
  EXPECT_THAT(box.GetAllUniqueTypes(), ElementsAre(Color2));
}

TEST_F(BubbleGridTest, SnappingTakesTheNearestFreeNeighbourOrNone) {
  // The number of rows is a global, so it is set before Reset and holds for the cells tried below.
  G::rows = G::kRoundBoardRows;
  grid.Reset();
  const auto snap = [&](Index hit, Vec3 offset) {
    return Misc::PositionToRotalIndex(grid, hit, PositionOf(hit) + offset, PositionOf);
  };
  // Up the screen is towards row 0: an offset of 15 right and 30 up leads to the upper right
  // neighbour.
  EXPECT_EQ(snap({4, 5}, {15, 30, 0}), (Index{3, 5}));
  // Straight below, (5, 4) and (5, 5) are equally near.
  EXPECT_EQ(snap({4, 5}, {0, -30, 0}), (Index{5, 4})) << "on a tie the earlier one";
  // There is no row above 0, so the nearest cell that exists is the one to the right. The next
  // line is the same case at the lowest row.
  EXPECT_EQ(snap({0, 5}, {5, 30, 0}), (Index{0, 6}));
  EXPECT_EQ(snap({10, 5}, {5, -30, 0}), (Index{10, 6}));
  for (const Index cell : Misc::GetNeighbours({4, 5})) Put(grid, cell);
  EXPECT_EQ(snap({4, 5}, {0, -30, 0}), std::nullopt);
}

TEST_F(BubbleGridTest, AShakePushesNearbyBubblesApartAndAlwaysReturnsThem) {
  for (int row = 0; row <= 2; ++row) {
    // A laser is put in the middle to show that it keeps its place while the colours around it are
    // pushed.
    for (int col = 0; col <= 3; ++col) Put(grid, {row, col}, row == 1 && col == 1 ? Laser0 : Color1);
  }
  const auto shift = [&](int row, int col) {
    return grid.Get(row, col)->position() - PositionOf({row, col});
  };
  grid.BullShake({2, 0});
  game().Advance(0.2f);
  EXPECT_LT(shift(2, 0).x, -1);
  EXPECT_GT(shift(2, 1).x, 1);
  EXPECT_GT(shift(1, 2).y, 1);
  // Compared with exactly zero: the ball two rows up, the one three columns away and the laser
  // must not move at all.
  for (const Index still : {Index{0, 0}, Index{2, 3}, Index{1, 1}})
    EXPECT_EQ(shift(still.row, still.col), Vec3(0));

  // A second shake from another cell comes before the balls are checked again. If it took their
  // shifted places for their homes, they would end up beside their cells.
  grid.BullShake({2, 1});
  game().Advance(1);
  for (const Index cell : grid.OccupiedCells()) {
    EXPECT_LT(glm::length(shift(cell.row, cell.col)), 0.001f);
    EXPECT_TRUE(grid.Get(cell)->IsAtRestScale());
  }
}

using BubbleTest = GameTest;

TEST_F(BubbleTest, SolidTokensStandForTheKindAHundredBelow) {
  // 101 and 138 lose a hundred, while 7, 100 and 201 pass unchanged. 200 is the odd one: it gives
  // 0, not 100.
  const std::pair<const char*, int> cases[] = {{"7", 7},    {"100", 100}, {"101", 1},
                                               {"138", 38}, {"200", 0},   {"201", 201}};
  for (const auto& [token, code] : cases) EXPECT_EQ(Code(Bubble::CharToType(token)), code) << token;
}

TEST_F(BubbleTest, ThePickerAvoidsRepeats) {
  EXPECT_EQ(Bubble::GetRandomColorFromList({}), None);
  std::vector<BubbleKind> picks;
  for (int i = 0; i < 200; ++i) picks.push_back(Bubble::GetRandomColorFromList({Color1, Color2}));
  // The same colour may come twice in a row but not three times, so the check starts with the
  // third pick.
  for (size_t i = 2; i < picks.size(); ++i)
    ASSERT_FALSE(picks[i] == picks[i - 1] && picks[i] == picks[i - 2]);

  std::set<BubbleKind> five_in_a_row;
  for (int i = 0; i < 5; ++i) {
    five_in_a_row.insert(Bubble::GetRandomColorFromList({Color1, Color2, Color3, Color4, Color5}));
    // With a single colour to choose from, a repeat cannot be avoided. These picks must not enter
    // the memory either: the five draws between them still have to give five different colours.
    EXPECT_EQ(Bubble::GetRandomColorFromList({Color8}), Color8) << "and leaves no trace";
  }
  EXPECT_EQ(five_in_a_row.size(), 5u);
}

TEST_F(BubbleTest, APooledBubbleComesBackAsNewAndAnyOtherIsDestroyed) {
  Resources::Get().AddTemplate("Test/Bubble", [](SceneObject& object) {
    object.Add<SpriteRenderer>();
    object.Add<Bubble>();
  });
  ObjectPool& pool = ObjectPool::Named(kBallPool);
  SceneObject& used = *pool.Spawn(Template("Test/Bubble"));
  // The tag carries the pool's name and marks the object as one to be given back. The bubble
  // further down has none and is destroyed instead.
  used.tag = kBallPool;
  Bubble& old = *used.Get<Bubble>();
  old.Become(Snow);
  old.isRanged = old.isShooter = old.isColliderRanged = true;
  // Several ways of leaving are started on purpose, so that a timer surviving the return to the
  // pool would take the bubble away in its next life.
  old.BeginRemove(1, AudioClip("boom0"));
  old.ReleaseWhenFallen();
  used.Add<RigidBody2D>();
  used.Add<CircleCollider2D>();
  used.AddChild("cloud");
  used.SetLocalScale(3);
  old.render()->SetEnabled(false);
  old.RemoveForDespawn(false);
  old.RemoveSelf();
  game().Step();

  // Spawned far below the board, where a leftover check for a fallen bubble would have reason to
  // act.
  SceneObject& again = *pool.Spawn(Template("Test/Bubble"), {.position = Vec3(0, -1000, 0)});
  // Without the same object coming back, the checks on its fresh state below would prove nothing.
  ASSERT_EQ(&again, &used);
  game().Advance(2);
  ASSERT_TRUE(IsAlive(&again) && again.IsActive()) << "no removal of its earlier life is still due";
  const Bubble& fresh = *again.Get<Bubble>();
  EXPECT_EQ(fresh.type, None);
  EXPECT_EQ(fresh.current_level, 1);
  EXPECT_FALSE(fresh.isRanged || fresh.isShooter || fresh.isColliderRanged);
  EXPECT_FALSE(again.Get<RigidBody2D>() || again.Get<CircleCollider2D>());
  EXPECT_TRUE(again.children().empty() && again.tag.empty());
  EXPECT_EQ(again.LocalScale(), Vec3(1));
  EXPECT_TRUE(fresh.render()->IsEnabled());

  Bubble& placed = NewObject("placed").Add<Bubble>();
  placed.RemoveSelf();
  game().Step();
  // The only pooled object is out in use, so an idle one could only be the bubble that was placed
  // by hand.
  EXPECT_EQ(pool.IdleCount(), 0u) << "a bubble that did not come from the pool is not taken in";
  EXPECT_EQ(FindObject("placed"), nullptr);
}

/// Records what the bubbles ask of their level.
class RecordingHost final : public BubbleHost {
 public:
  void AddBullBoomEffect(BubbleKind type, Vec3 /*position*/) override { pops.push_back(type); }
  // Keeps the name instead of the clip, so that the order of sounds can be compared as text.
  void PlaySound(AudioClip clip) override { sounds.emplace_back(clip.name()); }

  std::vector<BubbleKind> pops;
  std::vector<std::string> sounds;
};

TEST_F(BubbleTest, ABubbleLeavesWithThePopAndTheSoundThatItWasGiven) {
  // No bubble is handed this host: it is enough that it is present in the scene.
  const RecordingHost& host = NewObject("Controller").Add<RecordingHost>();
  const auto bubble = [](BubbleKind kind) -> Bubble& {
    Bubble& made = NewObject("ball").Add<Bubble>();
    made.Become(kind);
    return made;
  };
  bubble(Color4).BeginRemove(0.1f, AudioClip("boom2"));
  bubble(Ice).RemoveForDespawn(true);
  bubble(Color5).RemoveForDespawn(false);
  bubble(Color6).BeginRemove(0, AudioClip());
  // Expected order: Ice pops and sounds at once, the monster adds its own sound without a pop, and
  // Color4 follows after 0.1 s. Color5 was told to stay silent, and Color6 has an empty clip,
  // which suppresses its pop too.
  bubble(SmallMonster).BallComeplete();
  game().Advance(0.2f);

  EXPECT_THAT(host.pops, ElementsAre(Ice, Color4)) << "none without a sound";
  EXPECT_THAT(host.sounds, ElementsAre("boom0", "move_to_end", "boom2"));
  EXPECT_EQ(FindObject("ball"), nullptr);
}

}  // namespace
}  // namespace orbly
