#pragma once

#include "pieces/level.h"

namespace orbly {

/// The beam of a laser, a trigger: it destroys the shot and pops falling bubbles, but lets monsters through.
class LaserControl final : public Component {
 public:
  void OnStart() override { bullmanager = Level::Find(); }
  void OnTriggerEnter(Collider2D& other) override;

 private:
  Ref<Level> bullmanager;
};

}  // namespace orbly
