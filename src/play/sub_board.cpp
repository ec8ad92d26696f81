#include "play/sub_board.h"

#include "model/commondata.h"
#include "model/levels.h"
#include "pieces/clouds.h"
#include "pieces/monster_animators.h"
#include "platform/physics/physics_2d.h"

namespace orbly {
namespace {

// A monster hangs in its cell like any bubble of the board, and falls with them to the pots. Meanwhile it
// touches nothing: a body of its own would push the board about, and a monster falling from above would
// come to rest on it. So nothing on a sub-board takes a collider for monsters to stand on, solid or not.
void HoldMonster(Bubble& monster) {
  monster.object().Remove<RigidBody2D>();
  if (SceneObject* actor = monster.object().FindChild(kMonsterActor))
    actor->Get<Collider2D>()->SetEnabled(false);
}

}  // namespace

bool SubBoard::startCreate(Level& level, SubBoards& owner) {
  owner_ = &owner;
  G::moverows = shape_.rows;
  boxGrid().ResetBox();
  Bind(level, boxGrid(), shape_.rows, *BallOfContain);
  return LoadData();
}

bool SubBoard::LoadData() {
  LevelsMove files;
  files.LoadLevelData(Commondata.level_number);
  const LevelDataMove* layout = files.GetLevel(0);
  if (!layout) return false;

  squares_ = Squares(object(), shape_.rows, shape_.top);
  for (int row = 0; row < layout->RowCount(); ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const std::optional<CellToken> token = layout->At({row, col});
      if (!token) continue;
      Bubble& bubble = Create(token->Kind(), {row, col});
      bubble.object().tag = "moveball";
      bubble.object().layer = shape_.bubble_layer;
      if (IsDropMonster(bubble.type)) HoldMonster(bubble);
    }
  }
  OnLoaded();
  return true;
}

void SubBoard::StopBubble(Bubble& shot, Index cell) {
  // Before the rules run: they may consume the shot and still leave it standing in its cell.
  shot.isShooter = shot.isEnergyCollision = false;
  shot.object().Remove<RigidBody2D>();
  shot.object().Remove<CircleCollider2D>();
  shot.object().layer = G::DefaultLayer;
  Place(shot, cell);

  const Vec3 position = shot.position();
  TurnAfterHit(position);
  ResolveShot(cell, position);
  AfterShot();
  level().ConsumeShot();
  level().LoadShooterBubble();
}

void SubBoard::dropAllBox(const Bubble* spared) {
  for (const Index cell : grid().OccupiedCells()) {
    Bubble* bubble = At(cell);
    if (!bubble || bubble == spared) continue;
    DropWithBoard(*bubble, cell);
    grid().Remove(cell);
  }
}

void SubBoard::DropWithBoard(Bubble& bubble, Index cell) {
  const bool is_bounce_partner = IsBounceCell(bubble.type) && !IsBounce(bubble.type);
  if (bubble.type == BubbleKind::Bomb || is_bounce_partner) return Erase(cell);
  LoseCloud(bubble);
  LetFall(bubble);
}

}  // namespace orbly
