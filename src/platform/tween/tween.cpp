/*
 * Builds most tweens from two functions, a reader for the starting value and a writer for the
 * blended one, and hands them to Tweener. FromPresent defers the reader until the tween's first
 * step; after that the writer gets the eased progress. The setters of the Tween handle change the
 * state that Tweener owns, so they take effect on a tween already started.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tweener.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

/// One of the two ways to read and write a position.
struct Space {
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};
constexpr Space kWorld{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Space kLocal{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};

/// Tweens from what `read` gives at the start, calling `write(from, progress)`.
template <class Read, class Write>
Tween FromPresent(SceneObject& target, float seconds, Read read, Write write) {
  // The reader's result is stored in the returned closure, so all loops start from the same value.
  // The functions below hold the target by reference; Tweener::Advance checks its lifeline before
  // calling them.
  return Tweener::Get().Start(target, seconds, [read, write]() -> TweenState::Apply {
    return [write, from = read()](float t) { write(from, t); };
  });
}

Tween Move(SceneObject& target, Space space, Vec3 to, float seconds, bool snap) {
  return FromPresent(
      target, seconds, [&target, space] { return (target.*space.get)(); },
      [&target, space, to, snap](Vec3 from, float t) {
        // Rounding touches the output alone and is never fed back, so small steps still add up.
        const Vec3 position = glm::mix(from, to, t);
        (target.*space.set)(snap ? glm::round(position) : position);
      });
}

Tween MoveAlong(SceneObject& target, Space space, int axis, float to, float seconds, bool snap) {
  return FromPresent(
      target, seconds, [&target, space, axis] { return (target.*space.get)()[axis]; },
      [&target, space, axis, to, snap](float from, float t) {
        // Reads the position anew at each step and replaces one axis, so MoveXTo and MoveYTo can
        // run on the same target together.
        Vec3 position = (target.*space.get)();
        position[axis] = snap ? std::round(glm::mix(from, to, t)) : glm::mix(from, to, t);
        (target.*space.set)(position);
      });
}

void FaceAlong(SceneObject& target, const Path& path, float t, const PathOptions& options) {
  // Near the end the pair of samples stays put: with t = 0.97 and look_ahead = 0.1 it is 0.9 and
  // 1, so the last heading holds instead of shrinking to nothing.
  const float ahead = std::min(t + options.look_ahead, 1.f);
  const Vec3 travel = path.At(ahead) - path.At(ahead - options.look_ahead);
  // Standing still or moving straight up gives no heading; atan2(0, 0) would swing the target to
  // +z.
  if (travel.x == 0 && travel.z == 0) return;
  const Quat heading = FromEuler({0, Degrees(std::atan2(travel.x, travel.z)), 0});
  options.local ? target.SetLocalRotation(heading) : target.SetRotation(heading);
}

}  // namespace

Tween::Tween(TweenState& state) : state_(state) {}

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state_) state_->delay = seconds;
  return *this;
}

// A yoyo with an even count ends where it began: for 2 loops the last round runs backwards, so its
// final progress is 0.
Tween Tween::SetLoops(int count, LoopStyle style) const {
  if (!state_) return *this;
  state_->loops = count;
  state_->loop_style = style;
  return *this;
}

Tween Tween::OwnedBy(const Tracked& owner) const {
  // A second owner replaces the first; the target's own life still counts.
  if (state_) state_->owner.emplace(owner);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (state_) state_->on_complete = std::move(call);
  return *this;
}

bool Tween::IsPlaying() const {
  // Also true while the delay runs.
  return state_ && state_->IsLive();
}

void Tween::Kill() const {
  // Just a mark: Tweener::Advance removes the state after its loop, so a completion call can kill
  // tweens during it.
  if (state_) state_->over = true;
}

Tween Animate(SceneObject& target, float seconds, std::function<void(float)> apply) {
  return Tweener::Get().Start(target, seconds, [apply = std::move(apply)] { return apply; });
}

Tween MoveTo(SceneObject& target, Vec3 position, float seconds, bool snap) {
  return Move(target, kWorld, position, seconds, snap);
}

Tween MoveXTo(SceneObject& target, float x, float seconds) {
  return MoveAlong(target, kWorld, 0, x, seconds, false);
}

Tween MoveYTo(SceneObject& target, float y, float seconds, bool snap) {
  return MoveAlong(target, kWorld, 1, y, seconds, snap);
}

Tween LocalMoveTo(SceneObject& target, Vec3 position, float seconds) {
  return Move(target, kLocal, position, seconds, false);
}

Tween LocalMoveYTo(SceneObject& target, float y, float seconds) {
  return MoveAlong(target, kLocal, 1, y, seconds, false);
}

Tween ScaleTo(SceneObject& target, Vec3 scale, float seconds) {
  return FromPresent(
      target, seconds, [&target] { return target.LocalScale(); },
      [&target, scale](Vec3 from, float t) { target.SetLocalScale(glm::mix(from, scale, t)); });
}

Tween RotateTo(SceneObject& target, Quat rotation, float seconds) {
  // glm::slerp flips the sign of one quaternion when their dot product is negative, which gives
  // the shorter turn.
  return FromPresent(
      target, seconds, [&target] { return target.Rotation(); },
      [&target, rotation](Quat from, float t) { target.SetRotation(glm::slerp(from, rotation, t)); });
}

Tween LocalRotateTo(SceneObject& target, Quat rotation, float seconds) {
  return FromPresent(
      target, seconds, [&target] { return target.LocalRotation(); },
      [&target, rotation](Quat from, float t) { target.SetLocalRotation(glm::slerp(from, rotation, t)); });
}

Tween FadeTo(SceneObject& target, float opacity, float seconds) {
  return FromPresent(
      target, seconds, [&target] { return target.opacity; },
      [&target, opacity](float from, float t) { target.opacity = glm::mix(from, opacity, t); });
}

Tween FollowPath(SceneObject& target, std::vector<Vec3> waypoints, float seconds,
                 const PathOptions& options) {
  const Space space = options.local ? kLocal : kWorld;
  const auto lay_path = [&target, space, options, waypoints = std::move(waypoints)] {
    constexpr float kSamePlace = 1e-3f;
    std::vector<Vec3> points = waypoints;
    const Vec3 here = (target.*space.get)();
    // A first waypoint at the present place is not doubled. With no waypoints the path is that
    // single place, and the target is held there.
    if (points.empty() || glm::distance(here, points.front()) > kSamePlace)
      points.insert(points.begin(), here);
    return Path(std::move(points), options.shape, options.resolution);
  };
  return FromPresent(target, seconds, lay_path, [&target, space, options](const Path& path, float t) {
    (target.*space.set)(path.At(t));
    if (options.look_ahead > 0) FaceAlong(target, path, t, options);
  });
}

void KillTweens(const SceneObject& target) {
  Tweener::Get().KillAllOf(target);
}

// Copies the settings, so later edits to the component do not reach a running tween. The component
// is the owner, so on_complete does not run after it is destroyed.
Tween PathTween::Play() {
  return FollowPath(object(), waypoints, duration, options)
      .SetEase(ease)
      .OwnedBy(*this)
      .OnComplete(on_complete);
}

}  // namespace orbly
