#pragma once

#include "pieces/board.h"

#include <optional>

namespace orbly {

/// The chain, fall and removal rules, written once for every board. What a board does differently is in its
/// `BoardTraits`, or overrides one of the protected hooks.
class BoardRules : public Board {
 public:
  /// Resolves the shot that stands in `cell` and that hit at `hit_position`: a booster's effect, or the chain
  /// and the special neighbours; then the launchers and the fall.
  void ResolveShot(Index cell, Vec3 hit_position);
  void RemoveBubbles(const Cells& bubbles, RemoveType type) final;
  void OnUnlink() final;
  /// Pops a bubble that a turn has carried where none may be, and drops what hung on it. Nothing scores.
  void Cull(Index cell);

  /// On a board that turns or swings: the free cell next to `hit` that is nearest to `position`, if any is
  /// free.
  std::optional<Index> FreeCellNextTo(const Bubble& hit, Vec3 position) const;
  /// The lowest row that still hung at the last fall search; 0 when nothing did.
  int LowestLinkedRow() const;

 protected:
  using Board::Board;

  /// The cells that a board hangs from.
  struct Hold {
    Cells cells;
    /// False for a centre piece: it holds its neighbours, and falls when the last of them is gone.
    bool holds_itself;
  };

  /// One cell of a removal.
  struct Removal {
    Bubble& bubble;
    Index cell;
    bool falls;
    int order;  ///< Its place in the list.
  };

  virtual Hold GetHold() const = 0;
  /// Whether the board turns about its centre.
  virtual bool Turns() const = 0;

  /// The shot made no chain; the combo is not yet reset.
  virtual void OnMiss() {}
  /// The shot made a chain of `length`, the `streak`-th in a row.
  virtual void OnStreak(std::size_t /*length*/, int /*streak*/) {}
  /// The shot has landed beside `cell`, whose kind has no rule that all boards share.
  virtual void OnTouch(Index /*cell*/) {}
  /// The shot and its neighbours have acted; nothing has fallen yet.
  virtual void BeforeFall() {}

  /// Counts the level's targets before `bubbles` are removed.
  virtual void updataWinNumber(const Cells& /*bubbles*/) {}
  /// Whatever hangs on this very bubble lets go, before its kind has any say.
  virtual void ReleaseDependants(const Removal& /*removal*/) {}
  /// The bubble is about to pop or fall; the hook may destroy it instead.
  virtual void OnLeaving(const Removal& /*removal*/) {}
  /// Hands a bubble that has lost its hold to the physics.
  virtual void LetFall(Bubble& bubble);

  /// Searches from the hold, and returns the occupied cells that it does not reach, top row first.
  Cells GetUnlinked();
  /// The cells that the last such search did reach, top row first.
  const Cells& linked() const { return linked_; }
  void ForgetLinks() { linked_.clear(); }

 private:
  void OnChain(Index index);
  int RaiseCombo();
  void CheckFixedBull(Index index, BubbleKind shot);
  void ActOnShot(Index cell, Index shot_cell, BubbleKind shot);
  void CheckFixedSpecialBull(Index index);
  bool GoesOffInstead(Bubble& bubble, Index cell);
  void Drop(Bubble& bubble, Index cell);

  Cells linked_;
};

/// The length of the streak that earns a reward bubble and starts the count again.
inline constexpr int kFullStreak = 5;

}  // namespace orbly
