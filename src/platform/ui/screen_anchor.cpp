/*
 * Places the object through the camera of its layer, and again whenever the display's size
 * changes.
 */
#include "platform/ui/screen_anchor.h"

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/scene_object.h"

namespace orbly {

void ScreenAnchor::OnUpdate() {
  if (Display::Get().Size() != placed_for_) Place();
}

void ScreenAnchor::Place() {
  const Camera* camera = Camera::For(object().layer);
  // Leaves placed_for_ as it was, so OnUpdate can try again in a later frame.
  if (!camera) return;
  placed_for_ = Display::Get().Size();
  const Rect safe = Display::Get().SafeArea();
  const Vec3 point = camera->ScreenToWorld(safe.Centre() + edge_ * safe.Size() / 2.f);
  object().SetPosition({point.x, point.y, object().Position().z});
}

}  // namespace orbly
