#pragma once

#include <optional>
#include <vector>

#include "playtest/sight.h"

namespace orbly {

/// Where a shot would come to rest, as far as the player can tell from the screen.
struct Landing {
  Vec2 position{0};
  int hit = -1;  ///< The seen bubble that stops it; -1 for the ceiling.
  int bounces = 0;
};

/// Follows a shot fired at `degrees` through what is seen: 22 units a step, off the side walls, until it
/// touches a bubble or the ceiling. Nothing when it would be lost.
std::optional<Landing> TraceShot(const Sight& sight, float degrees);

/// What a shot of `kind` landing there is worth: more for what pops and falls, and for the level's goal.
float ValueOf(const Sight& sight, const Landing& landing, BubbleKind kind);

/// An angle to shoot at, and what a shot at it is worth with the aim's error.
struct AimChoice {
  float degrees = 90;
  float worth = 0;
};

/// The angle that a careful player would choose, whose aim strays by `spread` degrees (one standard
/// deviation): the one whose neighbourhood is worth most, so that a small error still pays.
AimChoice BestAim(const Sight& sight, BubbleKind kind, float spread);

}  // namespace orbly
