/*
 * Plays small levels through taps and frames and looks at the outcome in the scene. Start opens a
 * level and waits for the first turn. The Shoot methods aim, tap and wait for the next turn, while
 * FireAt returns with the shot still under way.
 */
#include "support/play_test.h"

#include "platform/render/sprite_renderer.h"
#include "play/board_scroll.h"
#include "play/main_board.h"
#include "play/shooter_queue.h"

namespace orbly {

void PlayTest::Open(const TestLevel& level) {
  OpenMemoryLevel(game(), level);
}

void PlayTest::Start(const TestLevel& level) {
  Open(level);
  WaitForTurn();
}

void PlayTest::WaitForTurn() {
  EXPECT_TRUE(game().AdvanceUntil([] {
    // A paused or finished level ends the wait as well, so a return from here does not prove that
    // the player can shoot.
    if (Commondata.game_is_pause || level().iswinorlose()) return true;
    return !level().fired() && !level().isGuide && level().scroll().ball_is_move();
  })) << "The player never got a turn";
}

void PlayTest::FireAt(Vec2 point) {
  game().Tap(game().DesignToScreen(point));
}

void PlayTest::ShootAt(Vec2 point) {
  FireAt(point);
  WaitForTurn();
}

void PlayTest::ShootAtCell(Index cell) {
  ShootAt(level().board().CellPosition(cell));
}

void PlayTest::LoadColor(BubbleKind color) {
  Bubble* const shooter = level().queue().shooter();
  ASSERT_NE(shooter, nullptr);
  // The kind and the picture are stored apart, so both have to change.
  shooter->type = color;
  shooter->render()->sprite = level().getBubbleSprite(color);
}

bool PlayTest::Shows(std::string_view panel, float within) {
  return game().AdvanceUntil([&] { return GameDriver::FindShown(panel) != nullptr; }, within);
}

void PlayTest::Choose(std::string_view button) {
  game().Advance(1);
  ASSERT_TRUE(game().TapNamed(button)) << button;
  game().Advance(1);
}

void PlayTest::Win() {
  // This needs a level that a single shot straight up wins.
  ShootAt({0, 100});
  ASSERT_TRUE(Shows("PanelWin"));
}

BubbleKind PlayTest::KindAt(Index cell) {
  const Bubble* const bubble = level().grid().Get(cell);
  return bubble ? bubble->type : BubbleKind::None;
}

void PlayTest::ExpectBubblesOnTheirCells(const Board& board) {
  // Both directions are checked: the bubble found at a cell must name that cell, and it must stand
  // less than one unit from the cell's centre. Depth is ignored.
  for (const Index cell : board.grid().OccupiedCells()) {
    const Bubble& bubble = *board.At(cell);
    EXPECT_EQ(bubble.cell(), cell) << Code(bubble.type);
    // A core piece stands where its board puts it, beside its cell's centre.
    if (IsCore(bubble.type)) continue;
    const Vec3 offset = bubble.position() - board.CellPosition(cell);
    EXPECT_LT(glm::length(Vec2(offset)), 1.f) << Code(bubble.type) << " at " << offset.x << ", " << offset.y
                                              << " in " << cell.row << ", " << cell.col;
  }
}

}  // namespace orbly
