/*
 * Sets up a shared canvas with its own camera on first use, fits it to the screen, and routes the
 * back key to the catcher enabled last.
 */
#include "platform/ui/overlay.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace orbly {
namespace {

constexpr int kOverlayCameraDepth = 100;

struct Overlay final : System {
  static Overlay& Get() { return Engine::Get().Ensure<Overlay>(); }

  void OnInput() override {
    Input& input = Input::Get();
    if (catchers.empty()) return;
    const bool pressed = input.BackPressed();
    input.ConsumeBack();
    // Older catchers get nothing while a newer one is enabled.
    if (pressed) catchers.back()->on_back();
  }

  Ref<SceneObject> canvas;
  std::vector<BackKeyCatcher*> catchers;
};

}  // namespace

SceneObject& OverlayCanvas() {
  Ref<SceneObject>& canvas = Overlay::Get().canvas;
  if (canvas) return *canvas;
  canvas = NewObject("Overlay");
  canvas->layer = kOverlayLayer;
  canvas->KeepAcrossScenes();
  Camera& camera = canvas->AddChild("Camera").Add<Camera>();
  camera.depth = kOverlayCameraDepth;
  camera.layers = MaskOf(kOverlayLayer);
  canvas->Add<RectTransform>();
  canvas->Add<CanvasScaler>();
  return *canvas;
}

float CanvasScaler::ScaleFactor() const {
  // A screen twice the design width and three times its height gives 2, so the canvas is as wide
  // as the design and 1.5 times as tall.
  return std::min(screen_.x / kDesignWidth, screen_.y / kDesignHeight);
}

void CanvasScaler::OnUpdate() {
  const Vec2 screen = Display::Get().Size();
  if (screen == screen_ || screen.x <= 0 || screen.y <= 0) return;
  // ScaleFactor reads screen_, so it must be set before the next line.
  screen_ = screen;
  object().Get<RectTransform>()->SetSize(screen / ScaleFactor());
}

void BackKeyCatcher::OnEnable() {
  Overlay::Get().catchers.push_back(this);
}

void BackKeyCatcher::OnDisable() {
  // Removes by value, so catchers can be disabled in any order.
  std::erase(Overlay::Get().catchers, this);
}

}  // namespace orbly
