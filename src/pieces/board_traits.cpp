/*
 * Holds one constant table of rules for each kind of board, so that shared piece code can ask the
 * board's traits instead of testing which board it is on. The small tests at the top fill the
 * entries that take a kind; the rest are plain switches.
 */
#include "pieces/board_traits.h"

#include "model/commondata.h"

namespace orbly {
namespace {

using enum BubbleKind;

// Stands in for an empty set of kinds, so callers can call every entry without a null check.
bool Nothing(BubbleKind /*kind*/) {
  return false;
}

bool IsHub(BubbleKind kind) {
  return kind == Hub;
}

bool IsThisLevelsCore(BubbleKind kind) {
  // The game type is read at each call, so the constant table follows the current level: in an
  // kEnergyCore level EnergyCore is out of range but CoreMonster is not.
  const GameType type = Commondata.current_game_type;
  return (type == GameType::kRotatingMonster && kind == CoreMonster) ||
         (type == GameType::kEnergyCore && kind == EnergyCore);
}

bool IsFriendCell(BubbleKind kind) {
  // Rests on the order of the enum: a kind inserted between these two would count as a friend
  // cell.
  return IsBetween(kind, MiddleFriend, MiddleFriendPart);
}

bool IsFriendCellButMiddlePart(BubbleKind kind) {
  return IsFriendCell(kind) && kind != MiddleFriendPart;
}

bool NeedsTheMainBoard(BubbleKind kind) {
  // Both sub-boards ignore these kinds, so a Lightning caught by a bomb reward there is removed
  // without striking.
  return kind == Lightning || kind == SplashLauncher || IsBombLauncherCell(kind) || IsHinge(kind);
}

}  // namespace

// The entries must stay in the order in which BoardTraits declares them, and a lambda here may
// capture nothing, since each becomes a plain function pointer.
const BoardTraits kMainBoardTraits{
    .ignores = Nothing,
    .out_of_range = IsThisLevelsCore,
    .out_of_line = IsCore,
    .color_booster_spares =
        [](BubbleKind kind) { return IsBounceCell(kind) || IsBombLauncherCell(kind) || IsFriendCell(kind); },
    .comes_apart =
        [](BubbleKind kind) {
          return IsWindmillCell(kind) || IsFriendCell(kind) || IsBounceCell(kind) ||
                 IsEnergyTrackCell(kind) || IsBombLauncherCell(kind);
        },
    .never_falls =
        [](BubbleKind kind) {
          // For bounces and energy tracks only the outlying cells vanish; the piece's own kind is
          // left out of the set.
          return kind == WindmillArm || (IsBounceCell(kind) && !IsBounce(kind)) ||
                 (IsEnergyTrackCell(kind) && !IsEnergyTrack(kind)) || IsBombLauncherCell(kind);
        },
    .color_booster_moves_clouds = true,
    .every_add_ball_acts = false,
    .rescales_uncovered = true,
    .splash_draws_each_color = false,
    .bomb_reward_pops = false,
    .fallen_friend_flies = true,
    .line_reward_flash = BoardTraits::LineFlash::kAcrossTheScreen,
    .small_friend = BoardTraits::SmallFriend::kRescued,
};

// Splash is ignored here but not in the hanging box. With comes_apart empty, no kind takes the
// rest of its piece along when it pops.
const BoardTraits kRotatingBoardTraits{
    .ignores = [](BubbleKind kind) { return NeedsTheMainBoard(kind) || kind == Splash; },
    .out_of_range = IsHub,
    .out_of_line = IsHub,
    .color_booster_spares = IsFriendCellButMiddlePart,
    .comes_apart = Nothing,
    .never_falls = IsBounceCell,
    .color_booster_moves_clouds = false,
    .every_add_ball_acts = true,
    .rescales_uncovered = false,
    .splash_draws_each_color = false,
    .bomb_reward_pops = true,
    .fallen_friend_flies = false,
    .line_reward_flash = BoardTraits::LineFlash::kAtTheShot,
    .small_friend = BoardTraits::SmallFriend::kLost,
};

// Shares its range, line and colour booster tests with the rotating board, but friend cells come
// apart here and a line reward shows no flash.
const BoardTraits kHangingBoxTraits{
    .ignores = NeedsTheMainBoard,
    .out_of_range = IsHub,
    .out_of_line = IsHub,
    .color_booster_spares = IsFriendCellButMiddlePart,
    .comes_apart = IsFriendCell,
    .never_falls = IsBounceCell,
    .color_booster_moves_clouds = false,
    .every_add_ball_acts = true,
    .rescales_uncovered = false,
    .splash_draws_each_color = true,
    .bomb_reward_pops = false,
    .fallen_friend_flies = true,
    .line_reward_flash = BoardTraits::LineFlash::kNone,
    .small_friend = BoardTraits::SmallFriend::kRescuedSilently,
};

}  // namespace orbly
