#pragma once

#include "play/board_rules.h"

namespace orbly {

/// Turns its object, and with it a board, after each hit.
class BoardTurner : public Component {
 public:
  /// Starts a turn for a hit at `_ballPos`. While it lasts, bubbles that it carries too far are culled from
  /// `board`.
  virtual void Rotate(BoardRules& board, Vec3 _ballPos) = 0;
};

}  // namespace orbly
