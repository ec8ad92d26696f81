#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// Destroys its object `DeatroyTime` seconds after it starts.
class destroyByTime final : public Component {
 public:
  float DeatroyTime = 2;

  void OnStart() override { object().DestroyAfter(DeatroyTime); }
};

/// For the end of a panel's closing animation: hides its own object.
class PanelCloseCall final : public Component {
 public:
  void ClosePlayPanel() { object().SetActive(false); }
};

/// For the end of a tween: destroys its own object.
class Topmodel final : public Component {
 public:
  void complete() { object().Destroy(); }
};

}  // namespace orbly
