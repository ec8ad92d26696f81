#pragma once

#include "model/bubble.h"
#include "model/geometry.h"
#include "platform/render/sprite.h"

namespace orbly {

class Board;
class BubbleGrid;

/// What the flight and the pieces that steer the shot hand to each other.
struct ShotSteering {
  float _dx = 0, _dy = 0;       ///< The shot's direction.
  Vec3 BouncePosition{};        ///< Where the shot last changed direction.
  Vec3 PositionOfCollider{};    ///< The reflected travel vector, read when the shot's `isCollision` is set.
  bool _shooterEnergy = false;  ///< An energy track holds the shot, or has only just thrown it.
};

/// The level being played, as the boards and their pieces see it. The level controller implements it.
class Level : public BubbleHost {
 public:
  /// The level of the scene object "Controller"; null outside the play scene.
  static Level* Find();

  // The stage.

  virtual Board& main_board() = 0;
  /// The main board's cells.
  virtual BubbleGrid& grid() const = 0;
  /// The main board's rectangle; its top moves with the scroll.
  virtual const LBRect& bounds() const = 0;
  /// An object at the origin that the next level load destroys. Whatever is loose (a falling bubble, a flying
  /// picture) is parented to it, so that nothing of one attempt reaches the next.
  virtual SceneObject& attempt_root() = 0;
  /// The launcher, in world units.
  virtual Vec3 LauncherPosition() const = 0;
  /// The HUD's target icon, in the main camera's world units at z = 0.
  virtual Vec3 TargetIconPosition() const = 0;

  // Bubbles.

  /// A new bubble of `type`, without a parent.
  virtual Bubble& GetOneBubbleAtPosition(Vec3 position, Bubble::Type type) = 0;
  virtual Sprite getBubbleSprite(Bubble::Type type) const = 0;

  // The shot.

  /// The bubble that is loaded, flying or being resolved; null once a piece has consumed it.
  virtual Bubble* shooter() const = 0;
  /// The bubble that waits behind the shooter, or null.
  virtual Bubble* next() const = 0;
  virtual ShotSteering& steering() = 0;
  /// Forgets the shooter and ends its flight: the rest of this shot's resolution sees no shot.
  virtual void ConsumeShot() = 0;
  /// A piece has destroyed the flying shot: drops its trail, ends the combo and loads the next one.
  virtual void LoseShot() = 0;
  virtual void LoadShooterBubble() = 0;

  // Rows.

  /// Recounts the rows and scrolls the board.
  virtual void GetMoveDistance() = 0;
  /// The same after a shot into the hanging box.
  virtual void resetLayerBuyAdd() = 0;

  // Score and goal.

  /// Adds to the score.
  virtual void ChangeFraction(float Add_score) = 0;
  /// Adds `num` to the progress towards the level's target.
  virtual void setTargetCurNum(int num) = 0;
  virtual int Target_current_number() const = 0;
  virtual int Target_quantity() const = 0;
  /// The level is decided.
  virtual bool iswinorlose() const = 0;
  /// The level's first shot has been fired.
  virtual bool costCoin() const = 0;

  // Effects.

  /// Spawns one of the effects numbered in `G`.
  virtual void createEffect(int effect, Vec3 position) = 0;
  /// After `time` seconds, sends the image of a cleared top-row cell to the target counter.
  virtual void showAfterRemove(Vec3 position, float time) = 0;
  /// Shows a streak of 0 to 5 on the combo bar.
  virtual void ShowCombo(int streak) = 0;
  /// The pop-up that praises a large chain.
  virtual void ShowPraise(Vec3 position) = 0;
  /// The pop-up "+3" or "-3" of a shot-count bubble.
  virtual void ShowShotCountChange(int change) = 0;
};

}  // namespace orbly
