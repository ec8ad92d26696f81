/*
 * The rows in use decide how high the board's top edge must stand, and a scroll takes it there. A
 * scroll clears at_rest_ at once, waits, sets the bounds to their goal while ball_parent_ glides
 * after them, and then updates the display and runs the queue's animation. When that animation
 * reports back, at_rest_ is set again, and Aim lets throws through. Round boards skip the scroll
 * and are at rest as soon as they are built.
 */
#include "play/board_scroll.h"

#include <algorithm>

#include "model/commondata.h"
#include "play/bubble_manager.h"
#include "play/main_board.h"
#include "play/monster_drop.h"
#include "play/shooter_queue.h"
#include "play/shot_flight.h"
#include "play/top_markers.h"

namespace orbly {
namespace {

bool IsRound() {
  return IsRoundBoard(Commondata.current_game_type);
}

bool HasLive(BoardVariant variant) {
  return Commondata.moveModeAlive && Commondata.current_game_addType == variant;
}

}  // namespace

void BoardScroll::OnCreate() {
  const float height = TopEdgeFor(G::rows - 1);
  bounds_ = {-G::radius * G::cols, -height / 2, 2 * G::radius * G::cols, height};
  ball_parent_ = object().AddChild("ball_parent");
  if (IsRound()) {
    bounds_.bottom += 4 * G::radius;
  } else {
    // With show_rows at 8 this is the edge for row -20, twenty row pitches below the edge for row
    // 0, from where RaiseIntoView brings the board up.
    SetTop(TopEdgeFor(-2 * (show_rows + 2)));
  }
}

void BoardScroll::SetTop(float top, float lag) {
  bounds_.set_top(top);
  ball_parent_->SetLocalPosition({0, bounds_.top() + lag, 0});
}

void BoardScroll::RaiseIntoView() {
  current_max_rows_ = G::rowsInData;
  if (HasLive(BoardVariant::kHangingBox)) {
    current_max_rows_ = std::max(current_max_rows_, BoxDepthFor(G::rowsMoveData));
  }
  // The counts are now equal, so ScrollIfRowsChanged would do nothing; the first rise calls
  // resetLayer directly.
  last_row_count_ = current_max_rows_;
  if (IsRound()) {
    at_rest_ = true;
  } else {
    resetLayer(2, 2.5f);
  }
}

// Turns a depth inside the box into main-board rows: an anchor row of 6, 3 box rows and an AddLine
// of 1 give 10.
int BoardScroll::BoxDepthFor(int box_rows) const {
  const SubBoards& sub_boards = level_.board().sub_boards();
  return sub_boards.rowOfMoveR() + box_rows + sub_boards.AddLine();
}

int BoardScroll::HangingBoxDepth() const {
  // The box answers 1 until its first fall search.
  const int linked_rows = level_.board().sub_boards().GetMax_boxCross();
  return BoxDepthFor(linked_rows == 1 ? G::rowsMoveData : linked_rows);
}

void BoardScroll::GetMax_Cross() {
  current_max_rows_ = level_.board().LowestLinkedRow();
  // After a shot into a sub-board, 0 may only mean that the main board has not been searched yet.
  if (current_max_rows_ != 0 || !level_.flight().AddCollider()) G::rowsInData = current_max_rows_;
  if (HasLive(BoardVariant::kRotating)) {
    current_max_rows_ = std::max(current_max_rows_, level_.board().sub_boards().rowOfMoveR() + 2);
  }
  // With no linked row found, the last known count stands in, so that the board does not scroll as
  // if it were empty.
  if (current_max_rows_ == 0) current_max_rows_ = G::rowsInData;
}

void BoardScroll::GetMoveDistance() {
  if (IsRound()) return;
  GetMax_Cross();
  if (HasLive(BoardVariant::kHangingBox)) current_max_rows_ = std::max(current_max_rows_, HangingBoxDepth());
  // A pressure level gets the fresh count but no scroll from here.
  if (Commondata.current_game_type == GameType::kPressure) return;
  ScrollIfRowsChanged();
  if (auto* markers = object().Get<TopMarkers>()) markers->resetTop();
}

void BoardScroll::resetLayerBuyAdd() {
  if (IsRound()) return;
  GetMax_Cross();
  if (Commondata.moveModeAlive) {
    current_max_rows_ =
        std::max(current_max_rows_, BoxDepthFor(level_.board().sub_boards().GetMax_boxCross()));
  }
  ScrollIfRowsChanged();
}

// The glide takes 0.2 per row of change, so going from 12 rows to 9 takes 0.6. With no change the
// board stays at rest and checkMove is not run.
void BoardScroll::ScrollIfRowsChanged() {
  if (current_max_rows_ != last_row_count_)
    resetLayer(0.2f, 0.2f * std::abs(last_row_count_ - current_max_rows_));
}

void BoardScroll::resetLayer(float wait_time, float duration) {
  at_rest_ = false;
  After(wait_time, [this, duration] {
    // Computed after the wait, so a recount made in the meantime is taken in. A board of 5 rows is
    // placed as if it had 8.
    bounds_.set_top(TopEdgeFor(std::max(current_max_rows_, show_rows)));
    LocalMoveYTo(*ball_parent_, bounds_.top(), duration).SetEase(Ease::kOutQuad);
    last_row_count_ = current_max_rows_;
    // The extra 0.1 lets the glide finish before the board can be released.
    After(duration + 0.1f, [this] { checkMove(); });
  });
}

void BoardScroll::checkMove() {
  if (auto* drop = object().Get<MonsterDrop>()) drop->Begin();
  level_.hud().ChangeProgressBar();
  level_.hud().ChangeNumLabel();
  // The board stays locked until the queue calls back, so that callback has to come even when
  // there is nothing to animate.
  level_.queue().playSpcialBallAnimation([this] { at_rest_ = true; });
}

}  // namespace orbly
