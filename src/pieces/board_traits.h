#pragma once

#include "model/bubble_kind.h"

namespace orbly {

using KindTest = bool (*)(BubbleKind);

/// The ways in which the three boards treat the same kinds differently. What else differs (where the cells
/// stand, what holds them, what hangs on a removal) is an override in the board's own class.
struct BoardTraits {
  enum class LineFlash { kAcrossTheScreen, kAtTheShot, kNone };
  enum class SmallFriend { kRescued, kRescuedSilently, kLost };

  /// Kinds whose own rule does not apply here: they only take up a cell.
  KindTest ignores;
  /// Kinds that are nobody's neighbour and that no round blast reaches.
  KindTest out_of_range;
  /// Kinds that a row blast and the clean booster's strip pass over.
  KindTest out_of_line;
  /// Kinds that the colour booster leaves standing.
  KindTest color_booster_spares;
  /// Kinds that take the rest of their multi-cell piece with them when they pop.
  KindTest comes_apart;
  /// Kinds that disappear when they lose their hold.
  KindTest never_falls;

  /// The colour booster sends a cloud on its way instead of popping the bubble under it.
  bool color_booster_moves_clouds;
  /// Every add-ball bubble beside the shot acts, not just the first.
  bool every_add_ball_acts;
  /// An uncovered bubble is set to the resting scale.
  bool rescales_uncovered;
  /// With no next colour to go by, a splash draws a colour for each bubble instead of one for all.
  bool splash_draws_each_color;
  /// A bomb reward pops like a bubble as it goes off, instead of just disappearing.
  bool bomb_reward_pops;
  /// A friend rescued by falling sends its picture to the target counter.
  bool fallen_friend_flies;
  LineFlash line_reward_flash;
  /// What becomes of a small friend that is removed or falls.
  SmallFriend small_friend;
};

extern const BoardTraits kMainBoardTraits;
extern const BoardTraits kRotatingBoardTraits;
extern const BoardTraits kHangingBoxTraits;

}  // namespace orbly
