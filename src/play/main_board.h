#pragma once

#include "pieces/launchers.h"
#include "play/board_rules.h"
#include "play/board_turner.h"
#include "play/squares.h"
#include "play/sub_boards.h"

namespace orbly {

/// The main board: hanging from its top row or, on the round-board levels, turning about its centre. A
/// component of "Controller", beside the level controller and the `BubbleGrid`.
class MainBoard final : public BoardRules {
 public:
  MainBoard() : BoardRules(kMainBoardTraits) {}

  /// Starts an attempt on the freshly reset grid, and forgets all that the last one had pending. A hanging
  /// board's top edge is wherever `ball_parent` goes; the round board is built where `level.bounds()` has its
  /// centre.
  void Reset(Level& level, SceneObject& ball_parent);
  /// Takes a bubble of the level file where it stands, with the launcher or the hinge that it may be.
  void PlaceFromLevelFile(Bubble& bubble, Index cell);
  SubBoards& sub_boards() { return sub_boards_; }

  Vec3 CellPosition(Index cell) const override;
  void TurnAfterHit(Vec3 point) override;

 private:
  Hold GetHold() const override;
  bool Turns() const override { return _Meshes; }
  void OnMiss() override;
  void OnStreak(std::size_t length, int streak) override;
  void OnTouch(Index cell) override { launchers_.NoteTouch(*this, cell); }
  void BeforeFall() override { launchers_.Step(level().shooter()); }
  void updataWinNumber(const Cells& bubbles) override;
  void ReleaseDependants(const Removal& removal) override { sub_boards_.ReleaseHinge(removal.bubble); }
  void OnLeaving(const Removal& removal) override;
  void LetFall(Bubble& bubble) override;

  void BuildRoundBoard(Level& level);
  void CollectEnergyCore(Index cell);

  Ref<SceneObject> ball_parent_;
  Ref<SceneObject> _Meshes;      ///< The round board's turning body; null on a hanging board.
  Ref<SceneObject> energyField;  ///< What the energy core level's board floats in.
  Squares squares_;
  Launchers launchers_;
  SubBoards sub_boards_;
};

}  // namespace orbly
