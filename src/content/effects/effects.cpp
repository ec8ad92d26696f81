#include "content/effects/effects.h"

namespace orbly {

void RegisterEffects(Resources& resources) {
  RegisterPopEffects(resources);
  RegisterShooterEffects(resources);
  RegisterCelebrations(resources);
}

}  // namespace orbly
