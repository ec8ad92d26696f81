#pragma once

#include "play/sub_board.h"

#include <optional>

namespace orbly {

/// The sub-boards of one attempt, and what ties them to the main board. Keeps `Commondata.moveModeAlive`.
class SubBoards {
 public:
  struct Contact {
    SubBoard* board;
    Bubble* bubble;
  };

  SubBoards() = default;
  /// The sub-boards will stand on `main_board`'s cells and scroll with `ball_parent`.
  SubBoards(Board& main_board, SceneObject& ball_parent);

  /// Takes note of an anchor cell of the main board.
  void Anchor(Index cell);
  /// Takes note of a hinge bubble; on a level without a hanging box it is none.
  void AddHinge(Bubble& hinge);
  /// Builds the sub-boards; call it once the main board's cells are placed.
  void startCreate();

  /// The first sub-board bubble that a shot at `position` touches.
  std::optional<Contact> FindContact(Vec3 position, float epsilon) const;
  /// `bubble` leaves the main board. If it is a hinge, its chain lets go, and with the last chain the box.
  void ReleaseHinge(const Bubble& bubble);
  /// `board` has fallen.
  void Unregister(const SubBoard& board);
  /// Lets every sub-board fall.
  void DropAll();

  /// The sub-board whose colours the shooter may take: the hanging box or the lowest rotating one; or null.
  SubBoard* Lowest() const;
  /// The anchor row of the lowest rotating sub-board, or the row of the last hinge bubble.
  int rowOfMoveR() const;
  /// The rows between the hinge bubbles and the hanging box: the further apart the hinges, the fewer.
  int AddLine() const;
  /// The depth in rows of what hangs in the box, which `G::rowsMoveData` takes if it is above 1; 1 without a
  /// box.
  int GetMax_boxCross();
  /// Fits the hanging box's side colliders to what hangs in it; nothing without a box.
  void GetMaxCol();

 private:
  struct Wheel {
    Ref<SubBoard> board;
    int anchor_row;
  };

  SubBoard* Build(const char* path, Index anchor);
  const Wheel* LowestWheel() const;

  Ref<Board> main_board_;
  Ref<SceneObject> ball_parent_;
  std::vector<Index> anchors_;
  std::vector<Wheel> MoveControlList;  ///< The rotating sub-boards that still stand, the highest first.

  Ref<HangingBox> createMesh;  ///< Null once it has fallen.
  std::vector<Ref<Bubble>> hinges_;
  int hinge_row_ = 0;
  int colMin = G::cols - 1;
  int colMax = 0;
};

}  // namespace orbly
