// Each game type of the special boards, won by one shot straight up and lost by a shot that misses.

#include "pieces/monster_animators.h"
#include "platform/physics/rigid_body_2d.h"
#include "play/main_board.h"
#include "support/play_test.h"

#include <fmt/format.h>

namespace orbly {
namespace {

using enum BubbleKind;
using GameTypeTest = PlayTest;

constexpr Vec2 kStraightUp{0, 100};

/// The shot lands in (2, 5) and pops the two colour bubbles above it.
const std::string kFriendBoard =
    "31 31 31 31 31 31 31 31 31 31 31\n"
    "  -  -  -  -  1  1  -  -  -  -\n"
    "-  -  -  -  -  -  51 -  -  -  -\n";
/// The shot lands in (6, 5) and pops the two colour bubbles below the core, which then stands alone.
std::string RoundBoard(BubbleKind core) {
  return fmt::format("\n\n\n\n-  -  -  -  - {}\n  -  -  -  -  1  1\n", Code(core));
}
/// The monster stands on two solid bubbles; the shot lands in (4, 5) and pops them.
std::string DropBoard(BubbleKind monster) {
  return fmt::format(
      "31 31 31 31 31 31 31 31 31 31 31\n"
      "  31 31 31 31 31 31 31 31 31 31\n"
      "31  -  -  -  - {}  -  -  -  - 31\n"
      "  31 31 31 31 101 101 31 31 31 31\n",
      Code(monster));
}

TEST_F(GameTypeTest, EachSpecialGameTypeIsWonByFreeingItsTargetAndLostByRunningOutOfShots) {
  const struct {
    GameType type;
    std::string grid;
  } levels[] = {
      {GameType::kRescue, kFriendBoard},
      {GameType::kRotatingMonster, RoundBoard(CoreMonster)},
      {GameType::kEnergyCore, RoundBoard(EnergyCore)},
      {GameType::kMonsterDrop, DropBoard(SmallMonster)},
      {GameType::kTigerDrop, DropBoard(TigerMonster)},
      {GameType::kDragonDrop, DropBoard(DragonMonster)},
  };
  for (const auto& [type, grid] : levels) {
    for (const bool wins : {true, false}) {
      SCOPED_TRACE(fmt::format("game type {}, {}", static_cast<int>(type), wins ? "won" : "lost"));
      Launch({});
      Start({.type = type, .shots = 1, .target = 1, .grid = grid});
      LoadColor(wins ? Color1 : Color2);
      FireAt(kStraightUp);
      EXPECT_TRUE(game().AdvanceUntil(
          [&] { return GameDriver::FindShown(wins ? "PanelWin" : "PanelMoreShots") != nullptr; }, 20));
      EXPECT_EQ(level().Target_current_number(), wins ? 1 : 0);
    }
  }
}

TEST_F(GameTypeTest, AFreedMonsterThatFallsStraightOntoABubbleRollsOffItIntoTheCountingZone) {
  for (const BubbleKind monster : {SmallMonster, TigerMonster, DragonMonster}) {
    SCOPED_TRACE(Code(monster));
    Launch({});
    // Two rows below the monster, a solid bubble that stays.
    Start({.type = GameType::kTigerDrop,
           .target = 1,
           .grid = fmt::format("31 31 31 31 31 31 31 31 31 31 31\n"
                               "  31 31 31 31 31 31 31 31 31 31\n"
                               "31  -  -  -  - {}  -  -  -  - 31\n"
                               "  31 31 31 101 101 31 31 31 31 31\n"
                               "-  -  -  -  -  102 31 31 31 31 31\n",
                               Code(monster))});
    LoadColor(Color1);
    ShootAtCell({4, 4});
    EXPECT_TRUE(game().AdvanceUntil([] { return level().Target_current_number() == 1; }, 10));
  }
}

TEST_F(GameTypeTest, AMonsterOnASubBoardHangsInItsCellUntilItLeavesAndThenFallsIntoTheCountingZone) {
  // On the wheel the monster in (6, 6) hangs from (5, 5); in the box the monster in (1, 2) from (0, 3).
  const std::string wheel_level = "31 31 31 31 31 31 31 31 31 31 31\n\n\n\n\n\n\n\n-  -  -  -  - 80\n";
  const std::string wheel = "\n\n\n\n-  -  -  - 31 15\n  -  -  -  -  1  1\n-  -  -  -  -  - {}\n";
  const std::string box_level = "31 31 31 82 31 31 31 84 31 31 31\n\n\n\n-  -  -  -  - 80\n";
  const std::string box = "-  -  -  1  1 31\n  -  - {}\n";
  enum class Way { kUnlinked, kWithTheBoard, kBlasted, kCulled };
  const struct {
    BoardVariant variant;
    const std::string& grid;
    const std::string& sub_grid;
    Index monster;
    Way way;
    Index removed;
  } cases[] = {
      {BoardVariant::kRotating, wheel_level, wheel, {6, 6}, Way::kUnlinked, {5, 5}},
      {BoardVariant::kRotating, wheel_level, wheel, {6, 6}, Way::kWithTheBoard, {4, 5}},
      {BoardVariant::kRotating, wheel_level, wheel, {6, 6}, Way::kBlasted, {6, 6}},
      {BoardVariant::kRotating, wheel_level, wheel, {6, 6}, Way::kCulled, {6, 6}},
      {BoardVariant::kHangingBox, box_level, box, {1, 2}, Way::kUnlinked, {0, 3}},
      {BoardVariant::kHangingBox, box_level, box, {1, 2}, Way::kWithTheBoard, {0, 5}},
      {BoardVariant::kHangingBox, box_level, box, {1, 2}, Way::kBlasted, {1, 2}},
  };
  const std::pair<GameType, BubbleKind> monsters[] = {{GameType::kMonsterDrop, SmallMonster},
                                                      {GameType::kTigerDrop, TigerMonster},
                                                      {GameType::kDragonDrop, DragonMonster}};
  for (const auto& [variant, grid, sub_grid, cell, way, removed] : cases) {
    for (const auto& [type, monster] : monsters) {
      SCOPED_TRACE(fmt::format("variant {}, way {}, monster {}", static_cast<int>(variant),
                               static_cast<int>(way), Code(monster)));
      Launch({});
      Start({.type = type,
             .target = 1,
             .grid = grid,
             .variant = variant,
             .sub_grid = fmt::format(fmt::runtime(sub_grid), Code(monster))});
      SubBoard* board = level().board().sub_boards().Lowest();
      ASSERT_NE(board, nullptr);
      // The first shot lands on the main board, and lets the main board's monsters go.
      ShootAt({200, 100});
      game().Advance(2);
      const Ref<Bubble> hanging = board->At(cell);
      ASSERT_NE(hanging, nullptr);
      EXPECT_LT(glm::distance(hanging->position(), board->CellPosition(cell)), 1.f);
      if (variant == BoardVariant::kRotating) {
        board->object().SetRotation(AboutZ(120));
        game().Step();
        const Quat facing = hanging->object().FindChild(kMonsterActor)->Rotation();
        EXPECT_GT(std::abs(glm::dot(facing, kNoRotation)), 0.9999f) << "it keeps upright as the wheel turns";
      }

      if (way == Way::kCulled) {
        board->Cull(removed);
      } else {
        board->RemoveBubbles({removed}, RemoveType::OtherRemoval);
        board->OnUnlink();
      }
      EXPECT_TRUE(game().AdvanceUntil([] { return level().Target_current_number() == 1; }, 10));
      EXPECT_EQ(hanging, nullptr) << "a pot has taken it";
    }
  }
}

TEST_F(GameTypeTest, NothingThatFallsComesToRestOnThePointOfAPostBetweenThePots) {
  // The colour bubble hangs from the two solid bubbles above it; the monster keeps the level going.
  Start({.type = GameType::kMonsterDrop,
         .target = 1,
         .grid = "31 31 31 31 31 31 31 31 31 31 31\n"
                 "  31 54  -  -  -  - 31 31  -  -\n"
                 "-  -  -  -  -  -  -  2  -  -  -\n"});
  // The pots take nothing before the level's first shot.
  ShootAt({-200, 100});
  MainBoard& board = level().board();
  const Ref<Bubble> falling = board.At({2, 7});
  ASSERT_NE(falling, nullptr);
  board.RemoveBubbles({{1, 6}, {1, 7}}, RemoveType::OtherRemoval);
  board.OnUnlink();
  game().Step();
  ASSERT_NE(falling, nullptr);

  // The posts between the pots, left to right; the first stands against the left wall.
  std::vector<const SceneObject*> posts;
  VisitScene([&posts](SceneObject& object) {
    if (object.name == "post") posts.push_back(&object);
    return true;
  });
  ASSERT_GE(posts.size(), 2u);
  // Dropped with no sideways speed just beside the tip, where it would balance if the post held it.
  falling->object().SetPosition(posts[1]->Position() + Vec3(3, G::radius + 2, 0));
  falling->object().Get<RigidBody2D>()->velocity = Vec2(0);
  EXPECT_TRUE(game().AdvanceUntil([&falling] { return falling == nullptr; }, 5)) << "a pot takes it";
}

TEST_F(GameTypeTest, AFallingMonsterPassesALaserBeamThatPopsAnyOtherFallingBubble) {
  // The beam runs below the monster and the bubble that hang on the two solid bubbles.
  Start({.type = GameType::kMonsterDrop,
         .target = 1,
         .grid = "31 31 31 31 31 31 31 31 31 31 31\n"
                 "  31 31 31 31 31 31 31 31 31 31\n"
                 "31 31 31 31 31 31 31  - 54  - 31\n"
                 "  31 31 31 31 31 31 31 101 101 31\n"
                 "-  -  -  -  -  31 -  -  2  -  31\n"
                 "  -  -  -  -  31 -  -  -  31 -\n"
                 "-  -  -  -  -  91 -  -  -  92 -\n"});
  MainBoard& board = level().board();
  const Ref<Bubble> falling = board.At({4, 8});
  ASSERT_NE(falling, nullptr);
  board.RemoveBubbles({{3, 7}, {3, 8}}, RemoveType::OtherRemoval);
  board.OnUnlink();
  EXPECT_TRUE(game().AdvanceUntil([] { return level().Target_current_number() == 1; }, 10));
  EXPECT_EQ(falling, nullptr) << "the beam has popped it";
  EXPECT_NE(board.At({6, 5}), nullptr) << "the laser stands";
}

TEST_F(GameTypeTest, ARescueOnEitherSubBoardIsWonByDroppingItsFriendAndLostWithout) {
  const struct {
    BoardVariant variant;
    std::string grid, sub_grid;
  } levels[] = {
      // The shot lands below the hub and drops the middle friend that hung on what it pops.
      {BoardVariant::kRotating, "31 31 31 31 31 31 31 31 31 31 31\n\n\n\n\n\n\n\n-  -  -  -  - 80\n",
       "\n\n\n\n-  -  -  - 31 15\n"
       "  -  -  -  -  -  1  1\n"
       "-  -  -  -  -  -  58 58\n"
       "  -  -  -  -  -  -  55\n"},
      // The shot pops the box's root cell, and the box falls with its chick.
      {BoardVariant::kHangingBox, "31 31 31 82 31 31 31 84 31 31 31\n\n\n\n-  -  -  -  - 80\n",
       "-  -  -  -  1  1 51\n"},
  };
  for (const auto& [variant, grid, sub_grid] : levels) {
    for (const bool wins : {true, false}) {
      SCOPED_TRACE(fmt::format("variant {}, {}", static_cast<int>(variant), wins ? "won" : "lost"));
      Launch({});
      Start({.shots = 1, .target = 1, .grid = grid, .variant = variant, .sub_grid = sub_grid});
      game().Advance(1);
      LoadColor(wins ? Color1 : Color2);
      FireAt(kStraightUp);
      EXPECT_TRUE(game().AdvanceUntil(
          [&] { return GameDriver::FindShown(wins ? "PanelWin" : "PanelMoreShots") != nullptr; }, 20));
      EXPECT_EQ(level().Target_current_number(), wins ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace orbly
