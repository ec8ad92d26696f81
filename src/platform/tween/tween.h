#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/path.h"

#include <functional>
#include <vector>

namespace orbly {

struct TweenState;

enum class LoopStyle { kRestart, kYoyo };

/// A handle to a change of one object over time. The tween runs without its handle, also while its target is
/// hidden, and ends silently when the target is destroyed. It reads its starting value when its delay is
/// over.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(TweenState& state);

  /// Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Plays `count` times in all; a yoyo plays every second time backwards.
  Tween SetLoops(int count, LoopStyle style = LoopStyle::kRestart) const;
  /// The tween also ends when `owner` is destroyed or cancels its pending work. Needed whenever the
  /// completion call uses something that may go before the target does.
  Tween OwnedBy(const Tracked& owner) const;
  /// A tween started by `call` carries on from the very moment this one ended.
  Tween OnComplete(std::function<void()> call) const;

  bool IsPlaying() const;
  /// Stops where it is, without completing.
  void Kill() const;

 private:
  Ref<TweenState> state_;
};

/// Calls `apply` with the eased progress, 0 to 1, once a frame.
Tween Animate(SceneObject& target, float seconds, std::function<void(float)> apply);

/// `snap` keeps the position on whole units.
Tween MoveTo(SceneObject& target, Vec3 position, float seconds, bool snap = false);
Tween MoveXTo(SceneObject& target, float x, float seconds);
Tween MoveYTo(SceneObject& target, float y, float seconds, bool snap = false);
Tween LocalMoveTo(SceneObject& target, Vec3 position, float seconds);
Tween LocalMoveYTo(SceneObject& target, float y, float seconds);
Tween ScaleTo(SceneObject& target, Vec3 scale, float seconds);
/// Both turn the shortest way.
Tween RotateTo(SceneObject& target, Quat rotation, float seconds);
Tween LocalRotateTo(SceneObject& target, Quat rotation, float seconds);
/// Changes the opacity of the object and all below it.
Tween FadeTo(SceneObject& target, float opacity, float seconds);

struct PathOptions {
  PathShape shape = PathShape::kCatmullRom;
  int resolution = 10;
  bool local = false;  ///< The waypoints lie in the space of the target's parent.
  /// Above 0: the target turns about its vertical axis so that its +z faces the point that much of the path
  /// ahead.
  float look_ahead = 0;
};

/// Moves from where the target is through the waypoints.
Tween FollowPath(SceneObject& target, std::vector<Vec3> waypoints, float seconds,
                 const PathOptions& options = {});

/// Kills every tween of `target`.
void KillTweens(const SceneObject& target);

/// A path laid out in a scene or template, for its own object to follow or for others to read.
class PathTween final : public Component {
 public:
  std::vector<Vec3> waypoints;
  float duration = 1;
  Ease ease = Ease::kOutQuad;
  PathOptions options;
  std::function<void()> on_complete;

  Tween Play();
};

}  // namespace orbly
