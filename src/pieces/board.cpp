/*
 * Keeps a board's cells, scene objects and grid in step. Bind has to come first, since the other
 * methods use the level, grid and holder that it stores.
 */
#include "pieces/board.h"

#include "platform/render/sprite_renderer.h"

namespace orbly {

void Board::Bind(Level& level, CellGrid& grid, int rows, SceneObject& holder) {
  level_ = level;
  grid_ = grid;
  rows_ = rows;
  holder_ = holder;
}

bool Board::IsIndexValid(Index cell) const {
  // The row is tested first, so RowLength is asked only about rows that exist; with 12 rows, row
  // 12 already fails.
  return cell.row >= 0 && cell.row < rows_ && cell.col >= 0 && cell.col < Misc::RowLength(cell.row);
}

Bubble* Board::At(Index cell) const {
  Bubble* bubble = grid_->Get(cell);
  return IsAlive(bubble) ? bubble : nullptr;
}

BubbleKind Board::KindAt(Index cell) const {
  const Bubble* bubble = At(cell);
  return bubble ? bubble->type : BubbleKind::None;
}

void Board::Store(Bubble& bubble, Index cell) {
  bubble.object().SetParent(holder_);
  grid_->Set(cell, bubble);
}

void Board::Place(Bubble& bubble, Index cell) {
  Store(bubble, cell);
  bubble.object().SetPosition(CellPosition(cell));
}

Bubble& Board::Create(BubbleKind kind, Index cell) {
  // The bubble is made at the cell's position, so Store is enough and no second move is needed.
  Bubble& bubble = level_->GetOneBubbleAtPosition(CellPosition(cell), kind);
  Store(bubble, cell);
  return bubble;
}

void Board::Convert(Bubble& bubble, BubbleKind kind) const {
  bubble.Become(kind);
  SpriteRenderer& renderer = bubble.object().GetOrAdd<SpriteRenderer>();
  renderer.sprite = level_->getBubbleSprite(kind);
  renderer.SetEnabled(true);
}

void Board::Erase(Index cell) {
  if (const Bubble* bubble = At(cell)) bubble->object().Destroy();
  // Runs even when At finds nothing, which also clears an entry whose bubble is no longer alive.
  grid_->Remove(cell);
}

void Board::PlaySound(std::string_view clip) const {
  level_->PlaySound(AudioClip(clip));
}

}  // namespace orbly
