#pragma once

#include "play/board_turner.h"
#include "play/sub_board.h"

namespace orbly {

/// A rotating sub-board: a wheel of bubbles around a hub ball. It turns a little with each shot that it
/// takes, and falls when its hub is left alone.
class MoveRotateControl final : public SubBoard {
 public:
  /// The radius of the frame's picture.
  static constexpr float kFrameRadius = 100;

  MoveRotateControl();

  void Collapse(const Bubble* spared) override;
  void TurnAfterHit(Vec3 point) override { Round->Rotate(*this, point); }

  Ref<BoardTurner> Round;
  Ref<SceneObject> frame;  ///< The rim and spokes behind the bubbles.

 private:
  Hold GetHold() const override;
  bool Turns() const override { return true; }
  void OnLoaded() override;
  void AfterShot() override;
  void ReleaseDependants(const Removal& removal) override;
  /// Sizes the rim to run just outside the outermost bubbles, over `seconds`.
  void FitFrame(float seconds) const;

  void dropRotateMove();
};

}  // namespace orbly
