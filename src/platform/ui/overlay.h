#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace orbly {

/// The canvas above the whole game, on `kOverlayLayer`. It is made on first use, lasts across scenes, and has
/// a RectTransform that covers the screen.
SceneObject& OverlayCanvas();

/// Keeps the RectTransform of its object as large as the screen, in design units.
class CanvasScaler final : public Component {
 public:
  /// Pixels to a design unit.
  float ScaleFactor() const;

  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;

 private:
  Vec2 screen_{0};
};

/// Keeps the back key from the game while it runs. Of several, the last to begin running gets the press.
class BackKeyCatcher final : public Component {
 public:
  explicit BackKeyCatcher(std::function<void()> action) : on_back(std::move(action)) {}

  std::function<void()> on_back;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orbly
