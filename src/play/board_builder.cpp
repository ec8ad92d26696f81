/*
 * The level's grid is walked from the top row down, and its tokens become bubbles on the main
 * board. On a level with a sub-board, anchor cells are noted instead of filled, and the sub-boards
 * are created after the walk, once the anchors are known.
 */
#include "play/board_builder.h"

#include "model/commondata.h"
#include "platform/physics/collider_2d.h"
#include "play/board_scroll.h"
#include "play/bubble_manager.h"
#include "play/main_board.h"

namespace orbly {
namespace {

// The bubble is first made at the cell's position; a monster of a drop level then moves under the
// scrolling parent, so it travels with the board without occupying the grid.
void PlaceBubble(BubbleManager& level, CellToken token, Index cell) {
  Bubble& bubble = level.GetOneBubbleAtPosition(level.board().CellPosition(cell), token.Kind());
  const bool drop_level = IsMonsterDrop(Commondata.current_game_type);
  if (drop_level && token.IsSolid()) MakeSolid(bubble.object());
  if (drop_level && IsDropMonster(bubble.type)) {
    // It hangs in no cell: it lies on the solid bubbles below it.
    bubble.object().SetParent(&level.scroll().ball_parent());
  } else {
    level.board().PlaceFromLevelFile(bubble, cell);
  }
}

}  // namespace

int BuildBoard(BubbleManager& level, const LevelData& cells) {
  SubBoards& sub_boards = level.board().sub_boards();
  const bool has_sub_board = Commondata.current_game_addType != BoardVariant::kPlain;
  int placed = 0;
  for (int row = 0; row < cells.RowCount(); ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const auto token = cells.At({row, col});
      if (!token) continue;
      if (has_sub_board && token->code == moveEditType) {
        sub_boards.Anchor({row, col});
        continue;
      }
      PlaceBubble(level, *token, {row, col});
      ++placed;
      // Rows come in rising order, so the last write leaves the lowest row that holds a bubble; a
      // row with nothing but anchors does not count.
      if (has_sub_board) G::rowsInData = row;
    }
  }
  sub_boards.startCreate();
  return placed;
}

void MakeSolid(SceneObject& bubble) {
  bubble.GetOrAdd<CircleCollider2D>().radius = 20;
}

}  // namespace orbly
