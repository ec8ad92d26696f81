#pragma once

#include <string>
#include <vector>

#include "model/bubble_kind.h"
#include "model/geometry.h"
#include "model/level_mode.h"

namespace orbly {

/// A bubble as the player sees it: where it is on the screen, in world units, and what it looks like.
struct SeenBubble {
  Vec2 position;
  BubbleKind kind;
};

/// What the player sees of a level at one moment.
struct Sight {
  GameType type = GameType::kNone;  ///< Told by the intro.
  /// The bubbles that hang on a board, or turn with it, and are on the screen. Loose ones (falling, thrown,
  /// in flight, waiting at the launcher) are not among them.
  std::vector<SeenBubble> board;
  BubbleKind shooter = BubbleKind::None;  ///< The loaded bubble.
  BubbleKind next = BubbleKind::None;
  Vec2 launch_point{0};
  /// The side walls that a shot bounces off and the ceiling that it sticks to.
  LBRect walls;
  float screen_top = 0;  ///< Of the visible world.

  /// A board hangs from the ceiling; a round one from its centre.
  bool Round() const { return IsRoundBoard(type); }
};

/// Looks at the play scene.
Sight LookAtLevel();

/// The player may aim and shoot now: a bubble rests on the launcher, the board stands still, and nothing
/// covers the play.
bool IsPlayersTurn();

/// Something that a finger can press now, and the screen pixel to press.
struct Reachable {
  std::string name;  ///< With its parent's: "PanelPause/ButtonQuit".
  Vec2 point;
};

/// Every button that is running, on a screen of that size and not covered, and every solid that the main
/// camera sees first at its centre where no widget takes the touch: in any scene, not only a level.
std::vector<Reachable> ReachableTargets(Vec2 screen);

/// The name of the level's panel that is up ("PanelWin", "PanelMoreShots", ...), or empty.
std::string_view ShownLevelPanel();

/// What a player taps to go on past a tutorial: its button, or the launcher that the finger points at; null
/// while no tutorial is up.
const char* ShownTutorialStep();

}  // namespace orbly
