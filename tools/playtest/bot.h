#pragma once

#include <cstdint>

#include "driver/game_driver.h"
#include "platform/base/random.h"

namespace orbly {

/// How the bot plays.
struct BotStyle {
  /// The standard deviation of its aim, in degrees.
  float aim_error = 0;
  /// How long it looks at the board before each shot, on average, in seconds of game time.
  float pace = 0.1f;
  /// Shoots at random angles, without looking.
  bool bad_aim = false;

  /// An attentive player with a steady, not perfect, hand.
  static BotStyle Human() { return {.aim_error = 1.2f, .pace = 1.5f}; }
};

/// Plays a level as a player does: looks at the screen, swaps the loaded bubble for the next one when that
/// pays, aims by dragging a finger and lets go. It uses no booster and never pays to go on.
class Bot {
 public:
  Bot(GameDriver& game, BotStyle style, std::uint64_t seed) : game_(game), style_(style), random_(seed) {}

  /// Takes the shot that it is the player's turn to take. False when the turn has passed meanwhile.
  bool TakeTurn();
  /// Drags the finger from beside the aim to `degrees` and lets go.
  void Shoot(float degrees);
  /// Taps the button of a shown panel, after the time that a player takes to read it.
  bool Choose(std::string_view button);

 private:
  float ChooseAngle();
  /// The next bubble would make a much better shot than the loaded one.
  bool SwapPays() const;
  float Hesitation();
  /// Waits, as a player does, while bubbles still pop.
  void WaitForTheBoardToSettle();
  /// A finger point that aims at `degrees` from the launch point and stays on the screen.
  Vec2 FingerFor(float degrees) const;

  GameDriver& game_;
  BotStyle style_;
  Random random_;
};

}  // namespace orbly
