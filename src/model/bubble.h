#pragma once

#include <string_view>
#include <vector>

#include "model/bubble_kind.h"
#include "model/geometry.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace orbly {

class SpriteRenderer;

/// The scale at which a single-cell bubble rests.
inline constexpr float kBubbleScale = 1.08f;
/// The name of the pool of shooter bubbles and pop effects, and the tag of a bubble that came from it.
inline constexpr const char* kBallPool = "poolBall";

/// What a bubble needs of its level: a component of the scene object "Controller".
class BubbleHost : public Component {
 public:
  /// The pop effect and sound of a kind.
  virtual void AddBullBoomEffect(BubbleKind type, Vec3 position) = 0;
  virtual void PlaySound(AudioClip clip) = 0;
};

/// One bubble: in a cell, in the shooter queue, in flight or falling.
class Bubble : public Component {
 public:
  using Type = BubbleKind;

  /// Gives a new bubble its kind and that kind's hit points.
  void Become(Type kind);

  /// The kind that a level file's token stands for; `None` when it is no integer.
  static Type CharToType(std::string_view ch);
  /// A random entry of `all` that avoids the last picks where it can; `None` for an empty list.
  static Type GetRandomColorFromList(const std::vector<Type>& all);
  /// Forgets the last picks.
  static void ResetColorPicker();

  Vec3 position() const { return object().Position(); }
  Index cell() const { return {row, col}; }
  void SetGrid(int rowTemp, int colTemp);
  /// The bubble's sprite renderer; null for a piece that is drawn by its children.
  SpriteRenderer* render() const;

  /// Pops the bubble after `time` seconds, with its kind's effect and the sound `bo`.
  void BeginRemove(float time, AudioClip bo);
  /// Removes the bubble now; with the pop that `BeginRemove` asked for, if it did. Removing twice is
  /// harmless.
  void RemoveSelf();
  /// Removes the bubble now; with `play`, with its kind's effect and the plain pop sound.
  void RemoveForDespawn(bool play);
  /// The bubble has flown to its goal: a chime, and it is gone.
  void BallComeplete();
  /// Throws the bubble off the screen after `wait` seconds.
  void ShooterBall(float wait);
  /// From now on the bubble is removed as soon as it is well below the screen.
  void ReleaseWhenFallen();

  /// Pushes the bubble by `push` in `seconds` and lets it spring back to where it rests.
  void Jolt(Vec2 push, float seconds);
  /// Shrinks the bubble a little and lets it swell to `kBubbleScale`.
  void Pulse();
  bool IsAtRestScale() const;

  Type type = Type::None;
  int row = 0;
  int col = 0;
  int current_level = 1;           ///< Hits left; a snow bubble starts with two.
  bool isRanged = false;           ///< Already handled: a bomb that went off, a friend or monster counted.
  bool isColliderRanged = false;   ///< Already scored by a pot or a pen.
  bool isCollision = false;        ///< A reflecting piece has given the shot a new direction.
  bool isEnergyCollision = false;  ///< An energy track holds the shot.
  bool isShooter = false;          ///< This is the shot in flight.
  Ref<SceneObject> moveColudCh;    ///< The cloud of a cloud-covered bubble.

 private:
  AudioClip boom_;
  Tween jolt_out_;
  Tween jolt_back_;
  Vec3 rest_position_{0};  ///< Where the running jolt began.
};

}  // namespace orbly
