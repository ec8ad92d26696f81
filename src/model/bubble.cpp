/*
 * Carries one bubble through its life: its kind, its small tweens and its ways out by pop, fall or
 * flight to the goal. Pops and falls end in RemoveSelf, which shows the effect through the scene's
 * BubbleHost if a sound is set, then hands the object to the ball pool; a bubble at its goal is
 * destroyed instead. All callers share one colour picker.
 */
#include "model/bubble.h"

#include <algorithm>
#include <array>

#include "model/level_format.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_pool.h"

namespace orbly {
namespace {

// Below the tallest display, with room for the biggest piece.
constexpr float kReleaseBelowY = -750;

/// Picks colours so that the same ones do not keep coming.
class ColorPicker {
 public:
  BubbleKind Pick(const std::vector<BubbleKind>& all) {
    // `all` must not be empty, since the modulo below divides by its size; GetRandomColorFromList
    // handles lists of zero or one entry itself.
    size_t i = static_cast<size_t>(Random::Get().Below(static_cast<int>(all.size())));
    // Prevents a third repeat: with {1, 2, 3} and the last two picks both 1, a draw of index 0
    // moves on to colour 2.
    if (all[i] == Ago(1) && all[i] == Ago(2)) i = (i + 1) % all.size();
    BubbleKind color = all[i];
    // Once the ring is full, a recent colour gives way to the first one in list order that the
    // ring lacks. With 1, 2, 1, 2 in the ring, a draw of 1 from {1, 2, 3} becomes 3; if all are
    // recent, the draw stands.
    if (picks_ >= ring_.size() && IsRecent(color)) {
      const auto fresh = std::ranges::find_if(all, [this](BubbleKind other) { return !IsRecent(other); });
      if (fresh != all.end()) color = *fresh;
    }
    return ring_[picks_++ % ring_.size()] = color;
  }

 private:
  BubbleKind Ago(size_t picks) const { return ring_[(picks_ + ring_.size() - picks) % ring_.size()]; }
  bool IsRecent(BubbleKind color) const { return std::ranges::find(ring_, color) != ring_.end(); }

  std::array<BubbleKind, 4> ring_{};  // The last picks.
  size_t picks_ = 0;
};

ColorPicker color_picker;

BubbleHost* FindHost() {
  const SceneObject* controller = FindObject("Controller");
  return controller ? controller->Get<BubbleHost>() : nullptr;
}

void PlaySound(AudioClip clip) {
  if (BubbleHost* host = FindHost()) host->PlaySound(clip);
}

}  // namespace

Bubble::Type Bubble::CharToType(std::string_view ch) {
  // A solid cell yields its plain kind: "134" becomes code 134, then 134 % 100 = 34, a Bomb.
  return CellToken{ParseInteger(ch).value_or(0)}.Kind();
}

Bubble::Type Bubble::GetRandomColorFromList(const std::vector<Type>& all) {
  if (all.empty()) return Type::None;
  return all.size() == 1 ? all.front() : color_picker.Pick(all);
}

void Bubble::ResetColorPicker() {
  color_picker = {};
}

void Bubble::Become(Type kind) {
  type = kind;
  current_level = kind == Type::Snow ? 2 : 1;
}

void Bubble::SetGrid(int rowTemp, int colTemp) {
  row = rowTemp;
  col = colTemp;
}

SpriteRenderer* Bubble::render() const {
  return object().Get<SpriteRenderer>();
}

void Bubble::BeginRemove(float time, AudioClip bo) {
  boom_ = bo;
  After(time, [this] { RemoveSelf(); });
}

void Bubble::RemoveSelf() {
  if (IsDestroyed()) return;
  if (BubbleHost* host = boom_ ? FindHost() : nullptr) {
    host->AddBullBoomEffect(type, position());
    host->PlaySound(boom_);
  }
  ObjectPool::Named(kBallPool).Despawn(object());
}

void Bubble::RemoveForDespawn(bool play) {
  // Overwrites the sound that a pending BeginRemove stored; an empty clip makes RemoveSelf skip
  // both effect and sound.
  boom_ = play ? AudioClip("boom0") : AudioClip();
  RemoveSelf();
}

void Bubble::BallComeplete() {
  PlaySound(AudioClip("move_to_end"));
  object().Destroy();
}

void Bubble::ShooterBall(float wait) {
  After(wait, [this] {
    PlaySound(AudioClip("bubble_hit3"));
    object().layer = G::FallLayer;
    Random& random = Random::Get();
    const Vec2 force{random.Between(-20000, 19999), random.Between(35000, 39999)};
    auto& body = object().GetOrAdd<RigidBody2D>();
    body.kinematic = false;
    body.gravity_scale = 60;
    body.AddForce(force);
    object().GetOrAdd<CircleCollider2D>();
    ReleaseWhenFallen();
  });
}

void Bubble::ReleaseWhenFallen() {
  constexpr float kPeriod = 0.5f;
  Every(kPeriod, kPeriod, [this] {
    if (position().y < kReleaseBelowY) RemoveForDespawn(false);
  });
}

void Bubble::Jolt(Vec2 push, float seconds) {
  // A second jolt must not take the first one's displacement for the bubble's place.
  if (!jolt_back_.IsPlaying()) rest_position_ = object().LocalPosition();
  jolt_out_.Kill();
  jolt_back_.Kill();
  jolt_out_ = LocalMoveTo(object(), rest_position_ + Vec3(push, 0), seconds).SetEase(Ease::kOutQuad);
  // The delay lets the way out finish first: with 0.1 seconds the bubble is out at 0.1 and back at
  // 0.2. This tween therefore ends last and tells whether a jolt is still running.
  jolt_back_ = LocalMoveTo(object(), rest_position_, seconds).SetEase(Ease::kOutBack).SetDelay(seconds);
}

void Bubble::Pulse() {
  constexpr float kSeconds = 0.2f;
  ScaleTo(object(), Vec3(1), kSeconds).SetEase(Ease::kInOutSine);
  ScaleTo(object(), {kBubbleScale, kBubbleScale, 1}, kSeconds).SetEase(Ease::kInOutSine).SetDelay(kSeconds);
}

bool Bubble::IsAtRestScale() const {
  return std::abs(object().LocalScale().x - kBubbleScale) < 1e-4f;
}

}  // namespace orbly
