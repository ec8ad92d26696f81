#include "play/sub_board.h"

#include "model/commondata.h"
#include "model/levels.h"
#include "pieces/clouds.h"
#include "platform/physics/physics_2d.h"

namespace orbly {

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
      SceneObject& bubble = Create(token->Kind(), {row, col}).object();
      bubble.tag = "moveball";
      // Monsters rest only on what is on the default layer.
      bubble.layer = token->IsSolid() ? G::DefaultLayer : shape_.bubble_layer;
      if (token->IsSolid()) bubble.GetOrAdd<CircleCollider2D>();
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
