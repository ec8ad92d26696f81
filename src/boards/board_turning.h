#pragma once

#include "play/board_turner.h"

namespace orbly {

/// Eases a board towards the rotation that its last hit asked for, and culls the bubbles that the turn
/// carries out of play.
class EasedTurner : public BoardTurner {
 public:
  void Rotate(BoardRules& board, Vec3 _ballPos) final;

  void OnUpdate() override;

 protected:
  /// `share`: how much of a hit's angle the board turns by.
  explicit EasedTurner(float share) : share_(share) {}

  /// Whether `bubble`, now at `position`, is where none may be. All turners pop at the walls and far below.
  virtual bool IsOutOfPlay(const Level& level, const Bubble& bubble, Vec3 position) const;

 private:
  float share_;
  Quat newRot = kNoRotation;  ///< Where the turn ends.
  Ref<BoardRules> board_;
};

/// The round board's turner. It also pops what passes the top edge.
class RoundedLevel final : public EasedTurner {
 public:
  RoundedLevel() : EasedTurner(1.f / 3) {}

 private:
  bool IsOutOfPlay(const Level& level, const Bubble& bubble, Vec3 position) const override;
};

/// A rotating sub-board's turner. It also pops what, the hub apart, runs into the main board's bubbles.
class RoundedMoveLevel final : public EasedTurner {
 public:
  RoundedMoveLevel() : EasedTurner(1.f / 2) {}

  void OnUpdate() override;

 private:
  bool IsOutOfPlay(const Level& level, const Bubble& bubble, Vec3 position) const override;
};

}  // namespace orbly
