#pragma once

#include "model/bubble_grid.h"
#include "play/board_rules.h"
#include "play/squares.h"

namespace orbly {

class SubBoards;

/// A board of its own, anchored in the main board: a rotating sub-board or the hanging box. Its object also
/// carries its `MoveBubbleGrid`.
class SubBoard : public BoardRules {
 public:
  /// Builds the board from the level's layout file; false, after a line in the log, when there is none.
  bool startCreate(Level& level, SubBoards& owner);
  /// Stands the shot in the free `cell`, resolves it, scrolls the board and loads the next shooter.
  void StopBubble(Bubble& shot, Index cell);
  /// The whole board falls. A bubble named in `spared` stays in its cell, to leave in its own way.
  virtual void Collapse(const Bubble* spared) = 0;

  MoveBubbleGrid& boxGrid() const { return *object().Get<MoveBubbleGrid>(); }
  Vec3 CellPosition(Index cell) const final { return squares_.GetSquare(cell).Position(); }

  Ref<SceneObject> BallOfContain;  ///< The parent of the board's bubbles.

 protected:
  struct Shape {
    int rows;
    float top;  ///< The height of row 0 above the board's origin.
    int bubble_layer;
  };

  SubBoard(const BoardTraits& traits, Shape shape) : BoardRules(traits), shape_(shape) {}

  SubBoards& owner() const { return *owner_; }
  /// The layout's bubbles stand in their cells.
  virtual void OnLoaded() = 0;
  /// A shot has been resolved: the view follows.
  virtual void AfterShot() = 0;
  /// Lets every bubble but `spared` fall, unscored and without setting any off.
  void dropAllBox(const Bubble* spared);
  /// Takes one bubble of a collapsing board out of `cell`.
  virtual void DropWithBoard(Bubble& bubble, Index cell);

 private:
  bool LoadData();

  Shape shape_;
  Squares squares_;
  SubBoards* owner_ = nullptr;
};

/// The sub-board that hangs on chains from the main board's hinge bubbles.
class HangingBox : public SubBoard {
 public:
  /// In a second, hangs the box on a chain from each of `hinges`, with its top row `rows` below the last of
  /// them.
  virtual void HangFrom(const std::vector<Ref<Bubble>>& hinges, int rows) = 0;
  /// The chain of `hinge` lets go.
  virtual void ReleaseChain(const Bubble& hinge) = 0;
  /// Fits the side colliders to what still hangs in the box.
  virtual void GetMaxCol() = 0;

 protected:
  using SubBoard::SubBoard;
};

}  // namespace orbly
