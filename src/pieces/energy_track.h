#pragma once

#include "pieces/level.h"
#include "platform/audio/audio_clip.h"

namespace orbly {

/// The mouth of an energy track: catches the shot, carries it through the track and throws it out at the top.
class EnergyMoveControl final : public Component {
 public:
  void OnStart() override { bullmanager = Level::Find(); }
  /// Looks for the shot after each of its steps, so that no frame rate lets it slip past.
  void OnFixedStep() override;
  void OnDisable() override;

  float Size = 0;  ///< The shot is caught when it touches a circle of this radius.
  Ref<SceneObject> moveCenter;
  Ref<SceneObject> moveUp;
  bool leftTrack = false;  ///< The left track throws to the right.
  AudioClip sound;

 private:
  void ApplyForce(Bubble& shot);
  void MoveCenterComplete();
  void MoveComplete();
  void CarryTo(Vec3 point, std::function<void()> then);
  /// +1 when the track throws to the right, else -1.
  float ThrowSide() const { return leftTrack ? 1 : -1; }

  bool ForceEable = true;      ///< Ready to catch.
  bool holds_energy_ = false;  ///< This track has set the level's `_shooterEnergy`.
  Ref<Level> bullmanager;
  Ref<Bubble> carried_;
};

}  // namespace orbly
