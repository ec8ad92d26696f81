#pragma once

#include <span>
#include <string_view>

#include "content/cats/cat_rig.h"

namespace orbly {

/// One animation of a cat. Its name is that of its animator state and of the parameter that starts it.
struct CatMotion {
  enum class Kind {
    kIdle,  ///< What a cat does when nothing else is asked.
    kHeld,  ///< Loops while its bool is set.
    kOnce,  ///< Started by its trigger; idle follows.
  };

  std::string_view name;
  Kind kind;
  float seconds;
  CatPose (*pose)(float seconds);
};

/// Idle first.
std::span<const CatMotion> CatMotions();

}  // namespace orbly
