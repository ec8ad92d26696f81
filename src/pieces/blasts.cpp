/*
 * Fires the blasts of boosters, reward bubbles and bombs. CheckShootBull picks the effect by the
 * kind of the level's current shot, while the functions after it fire a bomb that already stands
 * on the board. Cells are chosen here and handed to Board::RemoveBubbles; only the last two
 * functions also call OnUnlink, so the others leave that to their callers.
 */
#include "pieces/blasts.h"

#include "pieces/clouds.h"
#include "pieces/lightning.h"
#include "pieces/ranges.h"

namespace orbly {
namespace {

/// The bomb reward's victims. A lightning bubble among them strikes, and stays.
Cells GetDoubleRange(Board& board, Index startIndex) {
  Cells victims;
  for (const Index cell : CellsWithinTwo(board, startIndex)) {
    const BubbleKind kind = board.KindAt(cell);
    if (kind == BubbleKind::None || board.traits().out_of_range(kind)) continue;
    // The sub-boards' traits ignore Lightning, so there it joins the victims like any other
    // bubble.
    if (kind == BubbleKind::Lightning && !board.traits().ignores(kind)) {
      StrikeRandomColor(board);
    } else {
      victims.push_back(cell);
    }
  }
  return victims;
}

/// The colour booster: every group that it touches pops.
void GetWithball(Board& board, Index startIndex) {
  for (const Index cell : GetRange(board, startIndex)) {
    // The kind is read afresh each time because a removal empties cells at once: if two neighbours
    // belong to one group, the first pops both and the second reads None.
    const BubbleKind kind = board.KindAt(cell);
    if (kind == BubbleKind::None || board.traits().color_booster_spares(kind)) continue;
    if (IsCloudCovered(kind) && board.traits().color_booster_moves_clouds) {
      CheckMoveCloud(board, cell);
    } else {
      board.RemoveBubbles(GetWithChain(board, cell), RemoveType::OtherRemoval);
    }
  }
  board.RemoveBubbles({startIndex}, RemoveType::OtherRemoval);
}

void DetonateBombReward(Board& board, Bubble& shot, Index index, Vec3 pos) {
  const Cells victims = GetDoubleRange(board, index);
  if (board.traits().bomb_reward_pops) shot.RemoveForDespawn(true);
  board.Erase(index);
  board.level().createEffect(G::effect_boom3, pos);
  board.PlaySound("boom_blast");
  board.RemoveBubbles(victims, RemoveType::OtherRemoval);
}

void DetonateLineReward(Board& board, Index index, Vec3 pos) {
  const BoardTraits::LineFlash flash = board.traits().line_reward_flash;
  // Only the flash moves to the middle; the row that is removed still comes from `index`.
  if (flash == BoardTraits::LineFlash::kAcrossTheScreen) pos.x = 0;
  if (flash != BoardTraits::LineFlash::kNone) board.level().createEffect(G::effect_Lightning, pos);
  board.PlaySound("boom_transverse");
  board.RemoveBubbles(Gethorizontal(board, index), RemoveType::OtherRemoval);
}

/// Shows a bomb's blast and returns its victims.
Cells Blast(Board& board, Index cell) {
  // The cell must hold a live bomb, as there is no null check. Nothing is removed yet, so the
  // caller decides when the bomb itself goes.
  const Bubble& bomb = *board.At(cell);
  board.level().AddBullBoomEffect(bomb.type, bomb.position());
  return bomb.type == BubbleKind::Bomb ? GetRange(board, cell) : Gethorizontal(board, cell);
}

}  // namespace

bool CheckShootBull(Board& board, Index index, Vec3 pos) {
  Bubble* shot = board.level().shooter();
  // With no shooter the kind reads None, which ends in the default case.
  switch (shot ? shot->type : BubbleKind::None) {
    case BubbleKind::CleanBooster:
      board.PlaySound("boom_clean");
      board.RemoveBubbles(GetClearobstacles(board, index), RemoveType::OtherRemoval);
      return true;
    case BubbleKind::ColorBooster:
      GetWithball(board, index);
      board.PlaySound("boom_color");
      return true;
    case BubbleKind::BombReward:
      DetonateBombReward(board, *shot, index, pos);
      return true;
    case BubbleKind::LineReward:
      DetonateLineReward(board, index, pos);
      return true;
    default:
      return false;
  }
}

void SetOffBomb(Board& board, Index cell) {
  Cells victims = Blast(board, cell);
  victims.push_back(cell);
  board.RemoveBubbles(victims, RemoveType::OtherRemoval);
  board.level().ConsumeShot();
}

void CheckEffectByMoveBall3(Board& board, Index start) {
  const Cells victims = Blast(board, start);
  // The bomb's cell is emptied before its victims go, so a removal that comes back to it finds
  // nothing to set off.
  board.Erase(start);
  board.RemoveBubbles(victims, RemoveType::OtherRemoval);
  board.OnUnlink();
}

void CheckEffectByIndex(Board& board, Index start) {
  Bubble* bomb = board.At(start);
  if (!bomb || !IsBomb(bomb->type) || bomb->isRanged) return;
  // Marked before the blast, so that a second pass over the same bomb stops at the check above.
  bomb->isRanged = true;
  SetOffBomb(board, start);
  board.OnUnlink();
}

}  // namespace orbly
