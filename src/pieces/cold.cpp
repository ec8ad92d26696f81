#include "pieces/cold.h"

#include "pieces/blasts.h"
#include "pieces/ranges.h"
#include "pieces/reacting_bubbles.h"
#include "pieces/splash.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"

#include <optional>

namespace orbly {
namespace {

using enum BubbleKind;

constexpr int kEruptionReach = 3;
constexpr float kSpraySeconds = 0.2f;
constexpr float kSprayLife = 0.21f;

/// One direction of an eruption.
struct Jet {
  HexStep step;
  const char* spray;
  Vec2 spray_travel;
};

// A spray is named after the side that it comes from.
const Jet kLeftJet{kLeft, "PlaySpecial/right", {-120, 0}};
const Jet kRightJet{kRight, "PlaySpecial/left", {120, 0}};
const Jet kUpLeftJet{kUpLeft, "PlaySpecial/rightToLeft", {-80, 160}};
const Jet kUpRightJet{kUpRight, "PlaySpecial/leftToRight", {80, 160}};

struct Eruption {
  std::vector<Jet> jets;
  KindTest spares;
  /// At the board's edge the eruption ends there and then, without setting off a bomb.
  bool dies_at_edge;
};

bool IsGoalPiece(BubbleKind kind) {
  return IsCore(kind) || kind == SmallFriend || IsDropMonster(kind);
}
bool IsGoalPieceOrSnow(BubbleKind kind) {
  return IsGoalPiece(kind) || kind == Snow;
}

Eruption EruptionOf(BubbleKind kind) {
  switch (kind) {
    case EruptionLeft:
      return {{kLeftJet}, IsGoalPieceOrSnow, true};
    case EruptionRight:
      return {{kRightJet}, IsGoalPieceOrSnow, true};
    case EruptionCenter:
      return {{kRightJet, kLeftJet}, IsGoalPiece, true};
    // A goal piece turned to snow could never be rescued or collected, and its level never won.
    case EruptionLeftOblique:
      return {{kUpLeftJet}, IsGoalPiece, false};
    default:
      return {{kUpRightJet}, IsGoalPiece, false};
  }
}

/// The spray leaves along the board's own axes, so that on a turned board it still covers the cells that
/// freeze.
void Spray(Board& board, const SceneObject& source, const Jet& jet) {
  const Quat turn = source.parent()->Rotation();
  SceneObject* spray =
      Instantiate(Template(jet.spray), {&board.level().attempt_root(), source.Position(), turn});
  if (!spray) return;
  MoveTo(*spray, source.Position() + turn * Vec3(jet.spray_travel, 0), kSpraySeconds);
  spray->DestroyAfter(kSprayLife);
}

void EditBubbleColdType(const Board& board, Bubble& bubble) {
  const BubbleKind kind = bubble.type;
  if (IsCovered(kind) || kind == AddShots || kind == ReduceShots) HideCover(bubble);
  if (kind == Vortex) bubble.object().Remove<Animator>();
  if (kind == Splash) DropSplashLook(bubble);
  board.Convert(bubble, Snow);
  if (IsEruption(kind)) bubble.render()->sorting_order = -1;
}

}  // namespace

void IceBlock(Board& board, Index cell, Index shot_cell) {
  board.RemoveBubbles({cell, shot_cell}, RemoveType::OtherRemoval);
  board.level().ConsumeShot();
}

void SnowBlock(Board& board, Index cell, Index shot_cell) {
  Bubble& snow = *board.At(cell);
  if (--snow.current_level <= 0) return IceBlock(board, cell, shot_cell);
  snow.render()->sprite = Sprite("board/bubble_38_0");
  board.RemoveBubbles({shot_cell}, RemoveType::OtherRemoval);
  board.level().ConsumeShot();
}

void ColdEruption(Board& board, Index startIndex) {
  Bubble& source = *board.At(startIndex);
  const Eruption eruption = EruptionOf(source.type);
  // The two-way eruption consumes the shot only when it runs its whole course.
  if (source.type != EruptionCenter) board.level().ConsumeShot();
  for (const Jet& jet : eruption.jets) Spray(board, source.object(), jet);
  EditBubbleColdType(board, source);

  std::optional<Index> bomb;
  for (const Jet& jet : eruption.jets) {
    for (int distance = 1; distance <= kEruptionReach; ++distance) {
      const Index cell = startIndex + distance * jet.step;
      if (!board.IsIndexValid(cell)) {
        if (eruption.dies_at_edge) return;
        break;
      }
      Bubble* bubble = board.At(cell);
      if (!bubble) {
        board.Create(Snow, cell);
      } else if (IsBomb(bubble->type) && !bubble->isRanged) {
        bomb = cell;
      } else if (!eruption.spares(bubble->type)) {
        EditBubbleColdType(board, *bubble);
      }
    }
  }
  if (bomb) CheckEffectByIndex(board, *bomb);
  board.level().ConsumeShot();
}

}  // namespace orbly
