#include "boards/move_rotate_control.h"

#include "platform/tween/tween.h"
#include "play/sub_boards.h"

#include <algorithm>

namespace orbly {
namespace {

constexpr int kRows = 12;
/// Leaves the hub's cell a little below the point that the wheel turns about.
constexpr float kTopRowHeight = 4.5f * kRowPitch - G::radius;
constexpr float kSecondsAfterFall = 5;
constexpr float kFrameFoldSeconds = 0.35f;
/// The rim runs just inside the outer edge of the outermost bubbles.
constexpr float kRimBeyondBubbles = 12;
constexpr float kFrameFitSeconds = 0.3f;

}  // namespace

MoveRotateControl::MoveRotateControl()
    : SubBoard(kRotatingBoardTraits, {kRows, kTopRowHeight, G::FallLayer}) {}

void MoveRotateControl::OnLoaded() {
  frame->SetPosition(CellPosition(kCenterCell));
  FitFrame(0);
}

// A shot that lands further out than any bubble before it would otherwise lie on the rim.
void MoveRotateControl::AfterShot() {
  level().GetMoveDistance();
  FitFrame(kFrameFitSeconds);
}

void MoveRotateControl::FitFrame(float seconds) const {
  const Vec3 hub = CellPosition(kCenterCell);
  float reach = G::radius;
  for (const Index cell : grid().OccupiedCells())
    reach = std::max(reach, glm::distance(hub, CellPosition(cell)));
  const Vec3 scale((reach + kRimBeyondBubbles) / kFrameRadius);
  if (seconds <= 0) return frame->SetLocalScale(scale);
  KillTweens(*frame);
  ScaleTo(*frame, scale, seconds).SetEase(Ease::kOutQuad);
}

BoardRules::Hold MoveRotateControl::GetHold() const {
  return {At(kCenterCell) ? Cells{kCenterCell} : Cells{}, false};
}

void MoveRotateControl::ReleaseDependants(const Removal& removal) {
  if (removal.bubble.type == BubbleKind::Hub) Collapse(&removal.bubble);
}

void MoveRotateControl::Collapse(const Bubble* spared) {
  dropAllBox(spared);
  dropRotateMove();
}

void MoveRotateControl::dropRotateMove() {
  owner().Unregister(*this);
  ScaleTo(*frame, Vec3(0), kFrameFoldSeconds).SetEase(Ease::kInBack);
  object().DestroyAfter(kSecondsAfterFall);
}

}  // namespace orbly
