#include "pieces/clouds.h"

#include "model/bubble_grid.h"
#include "platform/base/random.h"
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

constexpr float kHopDelay = 0.5f;
constexpr float kHopSeconds = 0.6f;
constexpr float kUncoverDelay = 0.7f;
constexpr float kFadeSeconds = 1;
/// A cloud picks among this many of the lowest bubbles.
constexpr int kHopChoices = 7;
/// How far a hop straight up, down or sideways bows out.
constexpr float kBow = 10;

/// A sub-board's cloud goes to the main board when its own has no colour bubble left.
Bubble* PickTarget(const Board& board) {
  std::vector<Bubble*> targets = board.grid().GetAllBubbleCanMoveTo();
  if (targets.empty()) targets = board.level().grid().GetAllBubbleCanMoveTo();
  if (targets.empty()) return nullptr;
  const int choices = std::min(kHopChoices, static_cast<int>(targets.size()));
  return targets[static_cast<std::size_t>(Random::Get().Below(choices))];
}

/// The path lies in the target's space, so the cloud arrives however the board scrolls or turns meanwhile.
void Hop(SceneObject& cloud, Bubble& target) {
  const Vec3 from = cloud.Position();
  const Vec3 way = target.position() - from;
  const Vec3 bow{std::abs(way.x) < 1 ? kBow : 0, std::abs(way.y) < 1 ? kBow : 0, 0};
  const auto waypoint = [&](float x_share, float y_share) {
    return target.object().ToLocal(from + way * Vec3(x_share, y_share, 0) + bow);
  };
  target.moveColudCh = cloud;
  target.type = KindOf(Code(target.type) + EditType);
  KillTweens(cloud);
  cloud.SetParent(&target.object());
  FollowPath(cloud, {waypoint(3.f / 8, 1.f / 8), waypoint(5.f / 8, 7.f / 8), Vec3(0)}, kHopSeconds,
             {.shape = PathShape::kStraight, .resolution = 5, .local = true});
}

/// A second trigger may find the bubble already uncovered, or covered anew.
void EditTypeOfBubble(Bubble& bull) {
  if (!IsCloudCovered(bull.type) || bull.moveColudCh) return;
  bull.type = InnerColor(bull.type);
  LoseCloud(bull);
}

void MoveCloud(const Board& board, Bubble& bull) {
  if (SceneObject* cloud = std::exchange(bull.moveColudCh, nullptr)) {
    cloudMoveControl& control = cloud->GetOrAdd<cloudMoveControl>();
    if (control.lives < 1) {
      control.DestroySelf();
    } else {
      --control.lives;
      Bubble* target = PickTarget(board);
      if (!target) return;
      Hop(*cloud, *target);
    }
  }
  bull.After(kUncoverDelay, [&bull] { EditTypeOfBubble(bull); });
}

}  // namespace

void cloudMoveControl::DestroySelf() {
  KillTweens(object());
  object().SetParent(&Level::Find()->attempt_root());
  FadeTo(object(), 0, kFadeSeconds);
  object().DestroyAfter(kFadeSeconds);
}

void CheckMoveCloud(Board& board, Index index) {
  board.After(kHopDelay, [&board, index] {
    if (Bubble* bull = board.At(index)) MoveCloud(board, *bull);
  });
}

// Found among the children: a cloud that had nowhere to hop still sits there, although `moveColudCh` has let
// go.
void LoseCloud(Bubble& bubble) {
  bubble.moveColudCh = nullptr;
  if (auto* cloud = bubble.object().GetInChildren<cloudMoveControl>()) cloud->DestroySelf();
}

}  // namespace orbly
