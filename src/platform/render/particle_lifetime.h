#pragma once

#include "platform/render/particle_system.h"

namespace orbly {

/// Stops the looping particle system of its object a while after it is enabled.
class AutoStop final : public Component {
 public:
  float seconds = 2.5f;

  void OnEnable() override {
    After(seconds, [this] {
      if (auto* particles = object().Get<ParticleSystem>()) particles->Stop();
    });
  }
};

/// Destroys its object once the object's particle system has no particle left.
class AutoDestruct final : public Component {
 public:
  void OnStart() override { particles_ = object().Get<ParticleSystem>(); }
  void OnUpdate() override {
    if (!particles_ || !particles_->HasParticles()) object().Destroy();
  }

 private:
  Ref<ParticleSystem> particles_;
};

}  // namespace orbly
