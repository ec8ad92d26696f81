#include "pieces/multi_cell.h"

#include "pieces/friends.h"
#include "pieces/ranges.h"
#include "platform/tween/tween.h"

#include <algorithm>

namespace orbly {
namespace {

using enum BubbleKind;

constexpr float kBeamFadeSeconds = 0.5f;
constexpr float kFadedBeamLength = 1.5f;

/// From a cell of kind `from`, the cell of kind `to` of the same piece lies `step` away.
struct Link {
  BubbleKind from;
  HexStep step;
  BubbleKind to;
};

constexpr HexStep kTwoRowsDown{2, 0};

/// The layouts of the pieces. Each link also holds the other way round.
constexpr Link kLinks[] = {
    {MiddleFriend, kUpLeft, MiddleFriendPart},
    {MiddleFriend, kUpRight, MiddleFriendPart},
    {MiddleFriendPart, kRight, MiddleFriendPart},
    {LeftBounce, kUpLeft, LeftBouncePartner},
    {RightBounce, kUpRight, RightBouncePartner},
    {LeftTrackStart, kDownLeft, LeftTrack},
    {LeftTrack, kDownRight, LeftTrackEnd},
    {LeftTrackStart, kTwoRowsDown, LeftTrackEnd},
    {RightTrackStart, kDownRight, RightTrack},
    {RightTrack, kDownLeft, RightTrackEnd},
    {RightTrackStart, kTwoRowsDown, RightTrackEnd},
    {BombLauncher, kDownLeft, BombLauncherLeft},
    {BombLauncher, kDownRight, BombLauncherRight},
    {BombLauncherLeft, kRight, BombLauncherRight},
    {Laser0, 4 * kRight, Laser0Partner},
    {Laser60, 4 * kUpRight, Laser60Partner},
    {Laser120, 4 * kUpLeft, Laser120Partner},
};

/// The other cells of the piece in `cell` that stand where its layout has them.
Cells LinkedCells(const Board& board, Index cell) {
  const BubbleKind kind = board.KindAt(cell);
  Cells cells;
  for (const Link& link : kLinks) {
    const Index ahead = cell + link.step;
    const Index behind = cell + -1 * link.step;
    if (kind == link.from && board.KindAt(ahead) == link.to) cells.push_back(ahead);
    if (kind == link.to && board.KindAt(behind) == link.from) cells.push_back(behind);
  }
  return cells;
}

void Rescue(Board& board, BubbleKind kind, Vec3 start) {
  board.PlaySound("savedog");
  SaveAnimalFriend(board.level(), kind, start);
  board.level().setTargetCurNum(1);
}

/// Erases a piece whose body is ringed by cells of kind `ring`; false when `hit` had no body beside it.
bool EraseRingedPiece(Board& board, Index hit, KindTest is_body, BubbleKind ring) {
  Cells candidates = GetRange(board, hit);
  candidates.insert(candidates.begin(), hit);
  const auto body = std::ranges::find_if(candidates, [&](Index cell) { return is_body(board.KindAt(cell)); });
  const Index center = body == candidates.end() ? hit : *body;
  for (const Index cell : GetRange(board, center)) {
    if (board.KindAt(cell) == ring) board.Erase(cell);
  }
  board.Erase(center);
  return body != candidates.end();
}

void RemoveWindMill(Board& board, Index hit) {
  const bool hit_an_arm = board.KindAt(hit) == WindmillArm;
  if (EraseRingedPiece(board, hit, IsWindmill, WindmillArm) && hit_an_arm) board.PlaySound("savedog");
}

void RemoveBigFriend(Board& board, Index hit) {
  const Vec3 start = board.At(hit)->position();
  const KindTest is_body = [](BubbleKind kind) { return kind == BigFriend; };
  if (EraseRingedPiece(board, hit, is_body, BigFriendPart)) Rescue(board, BigFriend, start);
}

/// A middle friend, a bounce bubble, an energy track or a bomb launcher.
void RemoveLinkedPiece(Board& board, Index hit) {
  Cells cells = LinkedCells(board, hit);
  if (!IsBounceCell(board.KindAt(hit))) cells.push_back(hit);
  for (const Index cell : cells) {
    if (board.KindAt(cell) == MiddleFriend) Rescue(board, MiddleFriend, board.At(cell)->position());
    board.Erase(cell);
  }
}

/// The beam outlives the end that carried it, and stays with the board.
void FadeBeam(const Bubble& end) {
  SceneObject* beam = end.object().FindChild("schemeLight");
  if (!beam) return;
  beam->SetParent(end.object().parent());
  const Vec3 scale = beam->LocalScale();
  ScaleTo(*beam, {kFadedBeamLength, scale.y, scale.z}, kBeamFadeSeconds).SetEase(Ease::kInCubic);
  beam->DestroyAfter(kBeamFadeSeconds);
}

}  // namespace

void RemoveWholePiece(Board& board, Index hit) {
  const BubbleKind kind = board.KindAt(hit);
  if (IsWindmillCell(kind)) {
    RemoveWindMill(board, hit);
  } else if (kind == BigFriend || kind == BigFriendPart) {
    RemoveBigFriend(board, hit);
  } else {
    RemoveLinkedPiece(board, hit);
  }
}

void RemoveLaser(Board& board, Index cell, bool fall) {
  FadeBeam(*board.At(cell));
  for (const Index partner : LinkedCells(board, cell)) FadeBeam(*board.At(partner));
  if (!fall) board.Erase(cell);
}

}  // namespace orbly
