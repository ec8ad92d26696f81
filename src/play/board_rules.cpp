/*
 * A landed shot is resolved in a fixed order: a booster's effect, or else the colour chain
 * followed by the reacting neighbours, then the board's own hook, then the fall. Pops and falls
 * both go through RemoveBubbles, where a kind can replace its removal by an effect of its own.
 * GetUnlinked floods the board from its hold and leaves the reached cells in linked_, which later
 * row counts read without searching again.
 */
#include "play/board_rules.h"

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "pieces/blasts.h"
#include "pieces/clouds.h"
#include "pieces/cold.h"
#include "pieces/friends.h"
#include "pieces/lightning.h"
#include "pieces/multi_cell.h"
#include "pieces/ranges.h"
#include "pieces/reacting_bubbles.h"
#include "pieces/splash.h"
#include "play/fall_effect.h"

#include <algorithm>

namespace orbly {
namespace {

constexpr std::size_t kShortestChain = 3;
constexpr int kFirstLevelWithRewards = 3;
/// By streak.
constexpr const char* kPraiseSounds[kFullStreak + 1] = {nullptr, nullptr, nullptr, "cool", "good", "greate"};

// RaiseCombo keeps the count between 0 and 4, well inside the table; at() would throw for an index
// outside it.
float ByCombo(const std::array<float, 10>& table) {
  return table.at(static_cast<std::size_t>(Commondata.Combo_number));
}

// The place in the list staggers the pops: place 5 waits 0.25, or 0.9 for lightning, whose first
// bubble already waits 0.7.
float PopDelay(RemoveType type, int order) {
  const auto place = static_cast<float>(order);
  return type == RemoveType::lightning ? 0.7f + 0.04f * place : 0.05f * place;
}

// The size of the whole removal picks the sound, so its bubbles share one: 4 gives boom0, 5 gives
// boom1 and 9 gives boom3.
AudioClip PopSound(std::size_t count) {
  return AudioClip(count <= 4 ? "boom0" : count <= 6 ? "boom1" : count <= 8 ? "boom2" : "boom3");
}

}  // namespace

void BoardRules::ResolveShot(Index cell, Vec3 hit_position) {
  if (!CheckShootBull(*this, cell, hit_position) && level().shooter()) {
    // Copied before OnChain, which may remove the shot, because the neighbours still need to know
    // what hit them.
    const BubbleKind shot = level().shooter()->type;
    OnChain(cell);
    CheckFixedBull(cell, shot);
    CheckFixedSpecialBull(cell);
  }
  BeforeFall();
  OnUnlink();
}

void BoardRules::OnChain(Index index) {
  const BubbleKind color = level().shooter()->type;
  const Cells chain = GetChain(*this, index, color);
  if (chain.size() < kShortestChain) {
    OnMiss();
    Commondata.Combo_number = 0;
    level().ShowCombo(0);
    Turns() ? grid().BullShakeRotate(index) : grid().BullShake(index);
    PlaySound("stickClip");
    return;
  }
  // The combo is raised before the scoring below, so the first chain scores by table entry 1, and
  // the fifth by entry 0 because the count has wrapped.
  OnStreak(chain.size(), RaiseCombo());
  // This pass runs while the whole chain still stands in its cells.
  for (const Index cell : chain) CheckbundleBull(*this, cell, color);
  RemoveBubbles(chain, RemoveType::ChainRemoval);
  // Bubble by bubble, because each change of the score awards at most one star.
  for (std::size_t i = 0; i < chain.size(); ++i) level().ChangeFraction(ByCombo(G::destroy_fraction));
  level().ChangeFraction(ByCombo(G::additional_reward));
}

// With 4 stored, the streak is 5: 5 is returned and shown, and 0 is stored. Below the first level
// with rewards the count wraps in the same way but earns nothing.
int BoardRules::RaiseCombo() {
  const int streak = std::min(Commondata.Combo_number + 1, kFullStreak);
  Commondata.Combo_number = streak % kFullStreak;
  if (streak >= 2) level().ShowCombo(streak);
  if (streak == kFullStreak && Commondata.level_number >= kFirstLevelWithRewards) {
    Commondata.Combo_RewardBull = 1;
    if (auto* player = GameDataManager::Instance()) player->setBatterNumber();
  }
  // Streaks of 1 and 2 have no sound; the table has an entry for each value up to the full streak.
  if (const char* praise = kPraiseSounds[streak]) PlaySound(praise);
  return streak;
}

void BoardRules::CheckFixedBull(Index index, BubbleKind shot) {
  for (const Index cell : GetRange(*this, index)) {
    if (!At(cell)) return;
    if (!traits().ignores(KindAt(cell))) ActOnShot(cell, index, shot);
  }
}

// The cell must be occupied, which the caller checks. The group tests come before the switch, so
// bombs, eruptions and cloud-covered kinds do not reach it; a kind without a shared rule ends in
// the board's OnTouch hook.
void BoardRules::ActOnShot(Index cell, Index shot_cell, BubbleKind shot) {
  const BubbleKind kind = KindAt(cell);
  const auto flash = [&, position = At(cell)->position()] { level().AddBullBoomEffect(kind, position); };
  if (IsBomb(kind)) return SetOffBomb(*this, cell);
  if (IsEruption(kind)) return ColdEruption(*this, cell);
  if (IsCloudCovered(kind)) return CheckMoveCloud(*this, cell);
  switch (kind) {
    case BubbleKind::Splash:
      return RangeSplash(*this, cell, false);
    case BubbleKind::Lightning:
      return lightningRemove(*this, cell, shot);
    case BubbleKind::Vortex:
      flash();
      // The effect is given the cell of the shot, not that of the vortex.
      return RainBow(*this, shot_cell);
    case BubbleKind::Ice:
      flash();
      return IceBlock(*this, cell, shot_cell);
    case BubbleKind::Snow:
      flash();
      return SnowBlock(*this, cell, shot_cell);
    case BubbleKind::AddShots:
      flash();
      return AddShooterBall(*this, cell, shot_cell);
    case BubbleKind::ReduceShots:
      flash();
      return ReduceShooterBall(*this, cell, shot_cell);
    default:
      return OnTouch(cell);
  }
}

// A separate pass after the other neighbours have acted, so it sees the board as they left it.
// Unless the traits let every such ball act, the first one in range ends the pass.
void BoardRules::CheckFixedSpecialBull(Index index) {
  for (const Index cell : GetRange(*this, index)) {
    if (KindAt(cell) != BubbleKind::AddBall) continue;
    level().AddBullBoomEffect(BubbleKind::AddBall, At(cell)->position());
    AddBull(*this, cell);
    if (!traits().every_add_ball_acts) return;
  }
}

void BoardRules::OnUnlink() {
  const Cells unlinked = GetUnlinked();
  RemoveBubbles(unlinked, RemoveType::UnlinkRemoval);
  // After a miss the combo is already 0, so what falls then scores by the table's first entry.
  for (std::size_t i = 0; i < unlinked.size(); ++i) level().ChangeFraction(ByCombo(G::drops_fraction));
}

// A breadth-first search over occupied cells, with one mark per cell at row * cols + col.
Cells BoardRules::GetUnlinked() {
  std::vector<bool> visited(static_cast<std::size_t>(grid().rows() * G::cols));
  const auto mark_of = [&](Index cell) {
    return visited[static_cast<std::size_t>(cell.row * G::cols + cell.col)];
  };
  auto [queue, holds_itself] = GetHold();
  // A hold that does not hold itself starts unmarked. If it has an occupied neighbour, the search
  // comes back from there and marks it; if it has none, it stays unmarked and is returned as
  // unlinked.
  for (const Index cell : queue) mark_of(cell) = holds_itself;
  // Indexed because the queue grows inside the loop, which would invalidate iterators.
  for (std::size_t searched = 0; searched < queue.size(); ++searched) {
    for (const Index next : Misc::GetNeighbours(queue[searched])) {
      if (!At(next) || mark_of(next)) continue;
      mark_of(next) = true;
      queue.push_back(next);
    }
  }

  Cells unlinked;
  linked_.clear();
  for (const Index cell : grid().OccupiedCells()) (mark_of(cell) ? linked_ : unlinked).push_back(cell);
  return unlinked;
}

int BoardRules::LowestLinkedRow() const {
  // The list runs from the top row down, so its last cell lies in the lowest row.
  return linked_.empty() ? 0 : linked_.back().row;
}

void BoardRules::RemoveBubbles(const Cells& bubbles, RemoveType type) {
  // Targets are counted while the bubbles are still in place, before effects can take some of them
  // away.
  updataWinNumber(bubbles);
  for (int order = 0; order < std::ssize(bubbles); ++order) {
    const Index cell = bubbles[static_cast<std::size_t>(order)];
    Bubble* bubble = At(cell);
    // An earlier bubble's effect may already have emptied this cell. The order still advances, so
    // the later pops keep their delays.
    if (!bubble) continue;
    // A monster is the level's target: whatever takes it off its board, it falls to the pots.
    const bool falls = type == RemoveType::UnlinkRemoval || IsDropMonster(bubble->type);
    const Removal removal{*bubble, cell, falls, order};
    ReleaseDependants(removal);
    if (GoesOffInstead(*bubble, cell)) continue;

    if (!falls && traits().comes_apart(bubble->type)) RemoveWholePiece(*this, cell);
    LoseCloud(*bubble);
    OnLeaving(removal);
    // The cloud or the hook may have destroyed the bubble; its cell is emptied below all the same.
    if (IsAlive(bubble)) {
      falls ? Drop(*bubble, cell) : bubble->BeginRemove(PopDelay(type, order), PopSound(bubbles.size()));
    }
    grid().Remove(cell);
  }
}

/// The kinds that neither pop nor fall, and that empty their cell themselves.
bool BoardRules::GoesOffInstead(Bubble& bubble, Index cell) {
  const BubbleKind kind = bubble.type;
  if (kind == BubbleKind::SmallFriend) {
    RemoveSmallFriend(*this, cell);
    return true;
  }
  const bool explosive = IsBomb(kind) || kind == BubbleKind::Splash;
  if (!explosive || bubble.isRanged || traits().ignores(kind)) return false;
  // Marked before the effect runs, because the effect may bring this bubble back into a removal.
  // The second time it pops like an ordinary bubble instead of going off again.
  bubble.isRanged = true;
  IsBomb(kind) ? CheckEffectByMoveBall3(*this, cell) : RangeSplash(*this, cell, true);
  return true;
}

// Kinds that never fall are erased on the spot, and a rescued friend needs nothing more; the rest
// are handed to the physics.
void BoardRules::Drop(Bubble& bubble, Index cell) {
  if (traits().never_falls(bubble.type)) return Erase(cell);
  if (RescueFallingFriend(*this, cell)) return;
  RevealFriendPart(bubble);
  LetFall(bubble);
}

void BoardRules::LetFall(Bubble& bubble) {
  // A bubble that is already falling keeps its effect and does not get a second one.
  bubble.object().GetOrAdd<FallEffect>();
}

// The cell must hold a bubble. A monster goes through RemoveBubbles, so that it passes the target
// count and falls; other kinds burst and are erased directly.
void BoardRules::Cull(Index cell) {
  Bubble& bubble = *At(cell);
  if (IsDropMonster(bubble.type)) {
    RemoveBubbles({cell}, RemoveType::OtherRemoval);
  } else {
    level().createEffect(G::effect_boom2, bubble.position());
    if (IsLaser(bubble.type)) RemoveLaser(*this, cell, false);
    Erase(cell);
  }
  // OnUnlink would drop the same bubbles but also score them.
  RemoveBubbles(GetUnlinked(), RemoveType::UnlinkRemoval);
}

std::optional<Index> BoardRules::FreeCellNextTo(const Bubble& hit, Vec3 position) const {
  return Misc::PositionToRotalIndex(grid(), hit.cell(), position,
                                    [this](Index cell) { return CellPosition(cell); });
}

}  // namespace orbly
