#pragma once

#include "platform/scene/component.h"

namespace orbly {

/// The boot scene's own component: it opens the title as soon as it starts.
class UILoading final : public Component {
 public:
  void OnStart() override;
};

}  // namespace orbly
