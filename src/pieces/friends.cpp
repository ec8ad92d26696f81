/*
 * Turns the loss of a friend into progress towards the target, a flying picture and an empty cell.
 * Small friends go through RemoveSmallFriend, where the board's traits choose the outcome, and
 * falling middle or big ones through RescueFallingFriend; both leave the picture to
 * SaveAnimalFriend. The cell is erased after that call, because the flight starts from the
 * position of the bubble in it.
 */
#include "pieces/friends.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"

namespace orbly {
namespace {

/// A picture keeps its size for this long.
constexpr float kShrinkDelay = 1;

struct RescuePicture {
  const char* path;
  float end_scale;
  float seconds;
};

RescuePicture PictureOf(BubbleKind kind) {
  if (kind == BubbleKind::BigFriend) return {"SaveAnimals/SaveSevenImage", 0.15f, 1.6f};
  if (kind == BubbleKind::MiddleFriend) return {"SaveAnimals/SaveThreeImage", 0.2f, 1.5f};
  return {"SaveAnimals/SaveOne", 0.8f, 1.4f};
}

}  // namespace

void SaveAnimalFriend(Level& level, BubbleKind kind, Vec3 start) {
  const RescuePicture flight = PictureOf(kind);
  SceneObject* picture = Instantiate(Template(flight.path), {&level.attempt_root(), start, kNoRotation});
  if (!picture) return;
  // Shrinking starts after the delay and takes the rest of the flight, so both tweens end
  // together: a big friend's 1.6 seconds are 1 of waiting and 0.6 of shrinking.
  ScaleTo(*picture, Vec3(flight.end_scale), flight.seconds - kShrinkDelay)
      .SetDelay(kShrinkDelay)
      .SetEase(Ease::kInOutSine);
  MoveTo(*picture, level.TargetIconPosition(), flight.seconds)
      .SetEase(Ease::kInCubic)
      .OnComplete([&level, picture] {
        level.PlaySound(AudioClip("moveToPoint"));
        picture->Destroy();
      });
}

void RemoveSmallFriend(Board& board, Index cell) {
  const BoardTraits::SmallFriend fate = board.traits().small_friend;
  if (fate == BoardTraits::SmallFriend::kRescued) board.PlaySound("savedog");
  // Any fate but kLost counts and flies; only kRescued plays "savedog" as well.
  if (fate != BoardTraits::SmallFriend::kLost) {
    board.level().setTargetCurNum(1);
    SaveAnimalFriend(board.level(), BubbleKind::SmallFriend, board.At(cell)->position());
  }
  board.Erase(cell);
}

bool RescueFallingFriend(Board& board, Index cell) {
  Bubble& bubble = *board.At(cell);
  const bool is_friend = bubble.type == BubbleKind::MiddleFriend || bubble.type == BubbleKind::BigFriend;
  if (!is_friend || bubble.isRanged) return false;
  // Marks the friend as counted, so a second call for the same bubble returns false.
  bubble.isRanged = true;
  board.level().setTargetCurNum(1);
  if (board.traits().fallen_friend_flies) SaveAnimalFriend(board.level(), bubble.type, bubble.position());
  board.Erase(cell);
  return true;
}

void RevealFriendPart(const Bubble& bubble) {
  if (IsFriendPart(bubble.type)) bubble.render()->SetEnabled(true);
}

}  // namespace orbly
