/*
 * Scrolls a map by dragging and keeps maps, panels and the camera within their limits. LevelMap
 * turns the touches of each frame into one averaged step, moves by it, and reuses the last step as
 * a glide that friction wears down. MapMoveEvent sets the starting shift once, PanelMoveControl
 * corrects a scroll panel every frame, and CameraAdjust fits the view once at the start.
 */
#include "screens/map/level_map.h"

#include <algorithm>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

/// Map units per pixel dragged.
constexpr float kDragScale = 0.0015f;
/// The glide never starts faster than this.
constexpr float kLongestGlide = 20;

}  // namespace

void LevelMap::OnUpdate() {
  // An open panel freezes the drag and the glide as they are; they go on from there once it
  // closes.
  if (Commondata.UI_panel_show) return;
  const auto& down = Input::Get().touches();
  if (!down.empty()) {
    if (!drag) BeginDrag();
    Vec2 delta{0};
    for (const Touch& touch : down) {
      // A finger that has just landed has no earlier position and adds nothing, so the map does
      // not jump.
      if (const auto known = touches.find(touch.finger); known != touches.end()) {
        delta += known->second - touch.position;
      }
    }
    delta /= static_cast<float>(down.size());
    // Rebuilt from the fingers now down, so a lifted finger leaves no old position behind for a
    // later touch with the same id.
    touches.clear();
    for (const Touch& touch : down) touches[touch.finger] = touch.position;
    // When the first touch is ending, inertion keeps the previous frame's step, and the glide
    // starts from that.
    if (!down.front().IsOver()) {
      inertion = delta;
      Move(inertion);
    }
  } else if (drag) {
    EndDrag();
  }
  if (!drag && inertion.y != 0) {
    Move(inertion);
    const float length = std::min(glm::length(inertion), kLongestGlide);
    // Friction takes a fixed amount per second: at 10, a glide of length 20 lasts about two
    // seconds. Stopping at zero keeps it from reversing.
    const float slower = std::max(length - Time::Delta() * friction, 0.f);
    inertion = slower > 0 ? Normalized(inertion) * slower : Vec2(0);
  }
}

void LevelMap::Move(Vec2 delta) {
  // maxMove is the lower bound and minMove the upper, and std::clamp needs them in that order. A
  // finger whose y grows by 100 gives a delta of -100 and raises the map by 0.15.
  const float height = std::clamp(object().LocalPosition().y + delta.y * -kDragScale, maxMove, minMove);
  object().SetLocalPosition({0, height, 0});
}

void LevelMap::BeginDrag() {
  if (Commondata.UI_panel_show) return;
  drag = true;
  inertion = Vec2(0);
  const Vec2 press = Input::Get().touches().front().position;
  clickInfo = {press.x, press.y, static_cast<float>(Time::Real())};
  touches.clear();
  for (const Touch& touch : Input::Get().touches()) touches[touch.finger] = touch.position;
}

void LevelMap::EndDrag() {
  if (Commondata.UI_panel_show) return;
  drag = false;
}

void MapMoveEvent::OnStart() {
  const int highest = GameDataManager::Instance()->getLevelNumber();
  if (highest <= 0) return;
  int level = Commondata.level_number;
  if (Commondata.game_is_first_loading) {
    level = highest;
    Commondata.game_is_first_loading = false;
  }
  level = std::max(level, 1);
  SceneObject* button = find_button ? find_button(level) : nullptr;
  if (!button) return;
  const float y = button->Position().y;
  // A button at 40 shifts the map by -40 and one at 150 by -110, which stays inside LevelMap's
  // default range.
  pointOfButton = y < 0 || level == 1 ? 0 : y > 110 ? -110 : -y;
  object().Translate({0, pointOfButton, 0});
}

void PanelMoveControl::OnUpdate() {
  if (!rect) return;
  SceneObject& panel = object();
  const Vec3 at = panel.LocalPosition();
  const float kept = std::clamp(at.y, kLowest, kHighest);
  if (kept == at.y) return;
  // Stops the scroll view's own motion first, or its momentum would carry the panel past the bound
  // again.
  rect->StopMovement();
  panel.SetLocalPosition({at.x, kept, at.z});
}

void CameraAdjust::OnStart() {
  auto* camera = object().Get<Camera>();
  const Vec2 screen = Display::Get().Size();
  const float design_rate = height / width;
  const float screen_rate = screen.y / screen.x;
  // Scales with the height-to-width ratio: a screen a quarter taller in shape than the design
  // turns 60 into 75.
  const float fitted = startFOV * screen_rate / design_rate;
  if (camera && camera->projection == Camera::Projection::kOrthographic) {
    camera->orthographic_size = std::clamp(fitted, minFOV, maxFOV);
  } else if (camera) {
    camera->field_of_view = fitted;
  }
  if (BgTrans) {
    // The larger ratio over the smaller, so the background never shrinks, whether the screen is
    // taller or wider than the design.
    const float grow = design_rate < screen_rate ? screen_rate / design_rate : design_rate / screen_rate;
    BgTrans->SetLocalScale(BgTrans->LocalScale() * grow);
  }
}

}  // namespace orbly
