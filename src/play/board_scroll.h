#pragma once

#include "model/geometry.h"
#include "platform/scene/scene_object.h"

namespace orbly {

class BubbleManager;

/// The view is sized for a board that reaches down to this row at least.
inline constexpr int show_rows = 8;

/// The height of the board's top edge that brings `row` to where the lowest row rests.
constexpr float TopEdgeFor(int row) {
  return 2 * G::radius + kRowPitch * row;
}

/// Where the main board stands: counts its rows and moves it so that the lowest ones stay in view. A round
/// board never moves.
class BoardScroll : public Component {
 public:
  explicit BoardScroll(BubbleManager& level) : level_(level) {}

  /// The board's rectangle. During a scroll its top is already where the board is going.
  const LBRect& bounds() const { return bounds_; }
  /// Carries everything on a fixed board; it stands at the middle of the board's top edge.
  SceneObject& ball_parent() const { return *ball_parent_; }
  /// The lowest row that the view must show, sub-boards included.
  int current_max_rows() const { return current_max_rows_; }
  /// The board is at rest and may be shot at.
  bool ball_is_move() const { return at_rest_; }

  /// The board has been built: after a while it rises from below the screen.
  void RaiseIntoView();
  /// After a shot: recounts the rows and scrolls if they changed.
  void GetMoveDistance();
  /// The same after a shot into the hanging box.
  void resetLayerBuyAdd();
  /// Moves the top edge at once; the board itself is shown `lag` above it.
  void SetTop(float top, float lag = 0);

  /// The lowest row that the hanging box reaches, counted in rows of the main board.
  int HangingBoxDepth() const;

  void OnCreate() override;

 private:
  void GetMax_Cross();
  int BoxDepthFor(int box_rows) const;
  void ScrollIfRowsChanged();
  void resetLayer(float wait_time, float duration);
  void checkMove();

  BubbleManager& level_;
  LBRect bounds_;
  Ref<SceneObject> ball_parent_;
  int current_max_rows_ = 0;
  int last_row_count_ = 0;
  bool at_rest_ = false;
};

}  // namespace orbly
