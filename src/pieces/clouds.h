#pragma once

#include "pieces/board.h"

namespace orbly {

/// The cloud on a cloud-covered bubble.
class cloudMoveControl final : public Component {
 public:
  /// Leaves its bubble, fades for a second and is gone.
  void DestroySelf();

  int lives = 2;  ///< How many more times the cloud hops.
};

/// Half a second from now the cloud in `index` hops to another bubble, or blows away when it has no hop left;
/// a little later the bubble that it covered is a plain colour bubble again.
void CheckMoveCloud(Board& board, Index index);

/// Blows away the cloud that `bubble` carries, if any.
void LoseCloud(Bubble& bubble);

}  // namespace orbly
