#pragma once

#include "pieces/level.h"
#include "platform/audio/audio_clip.h"

namespace orbly {

/// A piece whose colliders mirror the flying shot. It sits on the object that has them.
class Reflector : public Component {
 public:
  void OnStart() override;
  void OnContactBegin(const Contact& contact) override;
  /// A shot that one surface has turned into another, which it was touching already, is turned again.
  void OnContactStay(const Contact& contact) override { Reflector::OnContactBegin(contact); }

  AudioClip bomb;  ///< The sound of a reflection.

 protected:
  virtual bool Reflects(BubbleKind /*shot*/) const { return true; }
  /// A flat piece lies along its x axis and mirrors the shot off the face on the shot's side, wherever it is
  /// touched: its ends are no different from its middle.
  virtual bool IsFlat() const { return false; }
  virtual void OnReflected() {}

  Ref<Level> bullManager;

 private:
  /// The normal of a flat piece's face on the side that `towards_shot` points to.
  Vec2 FaceNormal(Vec2 towards_shot) const;
};

/// A bounce pad. Shots that act where they land are not turned away.
class BounceControl final : public Reflector {
 public:
  void OnStart() override;

  Ref<SceneObject> child;  ///< The picture, which pulses at a hit.

 private:
  bool Reflects(BubbleKind shot) const override { return !IgnoresBounce(shot); }
  bool IsFlat() const override { return true; }
  void OnReflected() override;
  void scaleComplete() const;
};

/// The turning sails of a windmill.
class WindmillControl final : public Reflector {
 public:
  void OnFixedStep() override;

  float degrees_per_second = 0;  ///< Anticlockwise.

 private:
  float angle_ = 0;
};

/// The plank of a scheme piece, which also pops a colour bubble that lies against it.
class ShcemeCollider final : public Reflector {
 public:
  void OnContactBegin(const Contact& contact) override;

 private:
  bool IsFlat() const override { return true; }
};

}  // namespace orbly
