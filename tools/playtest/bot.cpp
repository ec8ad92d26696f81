#include "playtest/bot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "play/bubble_manager.h"
#include "playtest/aim_plan.h"
#include "playtest/sight.h"

namespace orbly {
namespace {

// The finger stays this far inside the design area's side edges, and this far along the aim.
constexpr float kEdgeMargin = 16;
constexpr float kReach = 300;
// A drag from where the finger lands to where it lets go.
constexpr int kDragMoves = 6;
constexpr float kDragSeconds = 0.35f;
constexpr float kPressOffsetDegrees = 12;
// How much more the next bubble's best shot must be worth for the bot to swap.
constexpr float kSwapGain = 1;
constexpr float kSwapSeconds = 3;
// A big chain pops for a second after the shot; a board that lost no bubble for this long has done.
constexpr float kSettling = 0.1f;
constexpr float kLongestSettling = 3;

}  // namespace

float Bot::Hesitation() {
  return style_.pace * random_.Uniform(0.6f, 1.4f);
}

bool Bot::TakeTurn() {
  game_.Advance(Hesitation());
  WaitForTheBoardToSettle();
  if (!IsPlayersTurn()) return false;
  if (SwapPays()) {
    if (!game_.TapNamed("Exchange") || !game_.AdvanceUntil(IsPlayersTurn, kSwapSeconds)) return false;
  }
  Shoot(ChooseAngle());
  return true;
}

void Bot::Shoot(float degrees) {
  // The finger lands beside the aim, drags over to it and lets go.
  const float aside = degrees + (random_.Below(2) ? 1.f : -1.f) * kPressOffsetDegrees;
  const float start = std::clamp(aside, G::shootingMinAngle, G::shootingMaxAngle);
  game_.Press(FingerFor(start));
  const bool lingers = style_.pace > kDragSeconds;
  for (int move = 1; move <= kDragMoves; ++move) {
    const float along = static_cast<float>(move) / kDragMoves;
    game_.DragTo(FingerFor(start + (degrees - start) * along));
    if (lingers) game_.Advance(kDragSeconds / kDragMoves);
  }
  game_.Release();
}

void Bot::WaitForTheBoardToSettle() {
  std::size_t seen = LookAtLevel().board.size();
  for (float waited = 0; waited < kLongestSettling; waited += kSettling) {
    game_.Advance(kSettling);
    const std::size_t now_seen = LookAtLevel().board.size();
    if (std::exchange(seen, now_seen) == now_seen) return;
  }
}

bool Bot::Choose(std::string_view button) {
  game_.Advance(Hesitation());
  return game_.TapNamed(button);
}

float Bot::ChooseAngle() {
  if (style_.bad_aim) return random_.Uniform(G::shootingMinAngle, G::shootingMaxAngle);
  const Sight sight = LookAtLevel();
  float degrees = BestAim(sight, sight.shooter, style_.aim_error).degrees;
  if (style_.aim_error > 0) {
    // Box and Muller's normal deviate.
    const float u = random_.Uniform(1e-6f, 1);
    const float v = random_.Uniform(0, 1);
    degrees += style_.aim_error * std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * v);
  }
  return std::clamp(degrees, G::shootingMinAngle, G::shootingMaxAngle);
}

bool Bot::SwapPays() const {
  if (style_.bad_aim) return false;
  const Sight sight = LookAtLevel();
  if (!IsColor(sight.shooter) || !IsColor(sight.next) || sight.shooter == sight.next) return false;
  return BestAim(sight, sight.next, style_.aim_error).worth >
         BestAim(sight, sight.shooter, style_.aim_error).worth + kSwapGain;
}

Vec2 Bot::FingerFor(float degrees) const {
  const BubbleManager* const level = BubbleManager::Find();
  const Vec2 launch = level ? Vec2(level->GetShooterPosition()) : Vec2(0);
  const Vec2 direction(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
  const float side = kDesignWidth / 2 - kEdgeMargin;
  float reach = kReach;
  if (std::abs(direction.x) > 1e-3f)
    reach = std::min(reach, (side - std::copysign(launch.x, direction.x)) / std::abs(direction.x));
  return game_.DesignToScreen(launch + reach * direction);
}

}  // namespace orbly
