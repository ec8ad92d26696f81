#pragma once

#include "model/cell_grid.h"
#include "pieces/board_traits.h"
#include "pieces/level.h"
#include "platform/scene/scene_object.h"

#include <string_view>
#include <vector>

namespace orbly {

using Cells = std::vector<Index>;

/// Why cells leave a board. Unlinked bubbles fall; all others pop.
enum class RemoveType { ChainRemoval, UnlinkRemoval, lightning, OtherRemoval };

/// A board as its pieces see it: the main board, a rotating sub-board or the hanging box. The timed work of
/// the pieces belongs to the board, and ends with it.
class Board : public Component {
 public:
  const BoardTraits& traits() const { return traits_; }
  Level& level() const { return *level_; }
  CellGrid& grid() const { return *grid_; }

  /// Whether the board has such a cell, occupied or not.
  bool IsIndexValid(Index cell) const;
  /// The bubble in a cell; null when the cell is empty or not on the board.
  Bubble* At(Index cell) const;
  /// The kind in a cell; `None` where `At` finds nothing.
  BubbleKind KindAt(Index cell) const;
  /// Where a cell's centre is now, in the world.
  virtual Vec3 CellPosition(Index cell) const = 0;

  /// Stands `bubble` in `cell`: it moves there, knows its cell and goes wherever the board goes.
  void Place(Bubble& bubble, Index cell);
  /// Places a new bubble.
  Bubble& Create(BubbleKind kind, Index cell);
  /// Gives a bubble another kind, with that kind's sprite and hit points.
  void Convert(Bubble& bubble, BubbleKind kind) const;
  /// Empties a cell and destroys its bubble at once, without a pop and without setting anything off.
  void Erase(Index cell);
  void PlaySound(std::string_view clip) const;

  /// Takes the listed cells off the board, each kind in its own way. The cells are empty at once; the pops
  /// follow one after the other. Cells that are already empty are passed over.
  virtual void RemoveBubbles(const Cells& bubbles, RemoveType type) = 0;
  /// Drops and scores whatever no longer hangs.
  virtual void OnUnlink() = 0;
  /// Something struck the board at `point`: a board that turns starts turning.
  virtual void TurnAfterHit(Vec3 /*point*/) {}

 protected:
  explicit Board(const BoardTraits& traits) : traits_(traits) {}

  /// The board has `rows` rows, stores its cells in `grid` and parents its bubbles to `holder`.
  void Bind(Level& level, CellGrid& grid, int rows, SceneObject& holder);
  /// As `Place`, but the bubble stays where it is.
  void Store(Bubble& bubble, Index cell);

 private:
  const BoardTraits& traits_;
  Ref<Level> level_;
  Ref<CellGrid> grid_;
  Ref<SceneObject> holder_;
  int rows_ = 0;
};

}  // namespace orbly
