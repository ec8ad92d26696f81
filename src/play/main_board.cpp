/*
 * Runs the main board in one of two shapes: hanging from its top row, or turning about a centre
 * cell, with `_Meshes` telling which. `Reset` must come before `PlaceFromLevelFile`, since it
 * clears the links and launchers of the last attempt and binds the grid to the object that carries
 * the bubbles. From then on play arrives through the overrides, which say what holds the board up,
 * pass progress to the level's goal, and strip a bubble of its working parts before it falls.
 */
#include "play/main_board.h"

#include "model/bubble_grid.h"
#include "model/commondata.h"
#include "pieces/monster_animators.h"
#include "pieces/multi_cell.h"
#include "pieces/reflectors.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"
#include "play/fall_effect.h"

namespace orbly {
namespace {

constexpr float kBoardDepth = -1;
constexpr std::size_t kPraisedChain = 8;
/// A miss that ends a streak this long amuses the monster.
constexpr int kMockedStreak = 4;
constexpr float kTopPrizeSpacing = 0.06f;
constexpr float kFallingVortexRadius = 24;

constexpr float kCoreGravityScale = 0.5f;
/// Heavy enough that no shot pushes the board.
constexpr float kCoreMass = 10000;
constexpr float kFieldFadeSeconds = 0.4f;

/// The monster that follows the player's streaks; null on a level without one.
MonsterAnimator* FindMonster() {
  const GameType type = Commondata.current_game_type;
  if (type != GameType::kRotatingMonster && !IsMonsterDrop(type)) return nullptr;
  const SceneObject* monster = FindObject(kMonsterActor);
  return monster ? monster->Get<MonsterAnimator>() : nullptr;
}

// A path without a child is skipped, so callers need not know whether the piece still has that
// part.
void DestroyChild(const SceneObject& object, std::string_view path) {
  if (SceneObject* child = object.FindChild(path)) child->Destroy();
}

/// A falling piece stops acting on shots.
void ShedDecorations(const Bubble& bubble) {
  SceneObject& object = bubble.object();
  if (IsScheme(bubble.type)) DestroyChild(object, "setOne/muban/child");
  if (IsEnergyTrack(bubble.type)) DestroyChild(object, "EnergyCon");
  if (IsBounce(bubble.type)) object.Remove<BounceControl>();
  SceneObject* working = object.FindChild("child");
  SceneObject* broken = object.FindChild("child2");
  // The two children are exchanged only when both exist; otherwise the windmill keeps the look it
  // has.
  if (IsWindmill(bubble.type) && working && broken) {
    working->SetActive(false);
    broken->SetActive(true);
  }
}

}  // namespace

void MainBoard::Reset(Level& level, SceneObject& ball_parent) {
  CancelPending();
  ForgetLinks();
  ball_parent_ = ball_parent;
  // Cleared before the game type is looked at, because `Turns` and `CellPosition` go by `_Meshes`:
  // a hanging level played after a round one would otherwise still count as turning.
  _Meshes = energyField = nullptr;
  launchers_ = {};
  if (IsRoundBoard(Commondata.current_game_type)) {
    BuildRoundBoard(level);
  } else {
    Bind(level, level.grid(), G::rows, ball_parent);
  }
  sub_boards_ = SubBoards(*this, ball_parent);
}

void MainBoard::BuildRoundBoard(Level& level) {
  const Vec3 center = Misc::IndexToPosition(level.bounds(), kCenterCell, kBoardDepth);
  const SceneObject& stand = *Instantiate(Template("MoveRotate/RoundBoard"), {&level.attempt_root(), center});
  _Meshes = stand.FindChild("-Meshes");
  squares_ = Squares(*_Meshes, G::rows, kRowPitch * kCenterCell.row);
  // The bubbles are bound under a child of `_Meshes`, so they turn along with it.
  Bind(level, level.grid(), G::rows, *_Meshes->FindChild("-Ball"));
  if (Commondata.current_game_type != GameType::kEnergyCore) return;

  // Only the energy core level gives the board a physical body. Its rotation is frozen so that
  // physics cannot spin it; turning is left to `TurnAfterHit`.
  _Meshes->layer = G::MoveRotateLayer;
  _Meshes->Add<CircleCollider2D>(G::radius);
  RigidBody2D& body = _Meshes->Add<RigidBody2D>();
  body.gravity_scale = kCoreGravityScale;
  body.mass = kCoreMass;
  body.freeze_rotation = true;
  energyField = stand.FindChild("energyField");
  energyField->SetActive(true);
}

void MainBoard::PlaceFromLevelFile(Bubble& bubble, Index cell) {
  Store(bubble, cell);
  launchers_.Enlist(bubble);
  if (IsHinge(bubble.type)) sub_boards_.AddHinge(bubble);
}

Vec3 MainBoard::CellPosition(Index cell) const {
  if (_Meshes) return squares_.GetSquare(cell).Position();
  // Only the left edge is filled in. The height comes from `ball_parent_` through `ToWorld`, so
  // scrolling the board needs no correction here.
  const LBRect below_top_edge{.left = level().bounds().left};
  return ball_parent_->ToWorld(Misc::IndexToPosition(below_top_edge, cell, kBoardDepth));
}

void MainBoard::TurnAfterHit(Vec3 point) {
  if (_Meshes) _Meshes->Get<BoardTurner>()->Rotate(*this, point);
}

// Read afresh from the grid on each call. A cleared top row gives an empty list, and
// `updataWinNumber` relies on the list's length to count the empty columns.
BoardRules::Hold MainBoard::GetHold() const {
  if (Turns()) return {{kCenterCell}, false};
  Cells top_row;
  for (int col = 0; col < G::cols; ++col) {
    if (At({0, col})) top_row.push_back({0, col});
  }
  return {top_row, true};
}

// `Combo_number` must still hold the streak that this miss ends. A streak of 3 passes unnoticed,
// one of 4 does not.
void MainBoard::OnMiss() {
  if (Commondata.Combo_number < kMockedStreak) return;
  if (MonsterAnimator* monster = FindMonster()) monster->happy();
}

// The two reactions are independent: a chain of 8 is praised whatever the streak, and a full
// streak scares the monster whatever the chain.
void MainBoard::OnStreak(std::size_t length, int streak) {
  if (length >= kPraisedChain) level().ShowPraise(level().shooter()->position());
  if (streak < kFullStreak) return;
  if (MonsterAnimator* monster = FindMonster()) monster->scared();
}

void MainBoard::updataWinNumber(const Cells& bubbles) {
  if (Commondata.current_game_type == GameType::kRotatingMonster) {
    for (const Index cell : bubbles) {
      if (KindAt(cell) != BubbleKind::CoreMonster) continue;
      level().setTargetCurNum(1);
      PlaySound("dropMonster");
    }
  } else if (Commondata.current_game_type == GameType::kTopClearing) {
    const int cleared = G::cols - static_cast<int>(GetHold().cells.size());
    // Progress is handed over as a change, not a total: with 4 columns counted and 6 now empty, 2
    // is passed.
    level().setTargetCurNum(cleared - level().Target_current_number());
  }
}

void MainBoard::OnLeaving(const Removal& removal) {
  const BubbleKind kind = removal.bubble.type;
  if (kind == BubbleKind::EnergyCore) CollectEnergyCore(removal.cell);
  if (IsLaser(kind)) RemoveLaser(*this, removal.cell, removal.falls);
  if (Commondata.current_game_type == GameType::kTopClearing && removal.cell.row == 0) {
    // The second argument grows with the order of removal, so order 5 passes 0.3 and cells cleared
    // together are spread out.
    level().showAfterRemove(removal.bubble.position(), kTopPrizeSpacing * static_cast<float>(removal.order));
  }
}

void MainBoard::CollectEnergyCore(Index cell) {
  // The effect needs the core's position, so it comes before `Erase` empties the cell.
  level().createEffect(G::effect_boom3, At(cell)->position());
  Erase(cell);
  level().setTargetCurNum(1);
  // Emptying the member makes the teardown below happen once per attempt; the local pointer keeps
  // the field reachable for the fade.
  SceneObject* field = std::exchange(energyField, nullptr);
  if (!field) return;
  _Meshes->Get<CircleCollider2D>()->SetEnabled(false);
  _Meshes->Remove<RigidBody2D>();
  FadeTo(*field, 0, kFieldFadeSeconds).OnComplete([field] { field->SetActive(false); });
}

void MainBoard::LetFall(Bubble& bubble) {
  ShedDecorations(bubble);
  FallEffect& fall = bubble.object().GetOrAdd<FallEffect>();
  if (bubble.type == BubbleKind::Vortex) fall.SetCollidRange(kFallingVortexRadius);
}

}  // namespace orbly
