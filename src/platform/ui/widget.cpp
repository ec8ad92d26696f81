/*
 * Routes each touch to one widget from beginning to end. Widgets list themselves with TouchRouter
 * while enabled; WidgetAt picks the topmost of those that cover a point, and the router keeps a
 * Grip for the finger that pressed it. A grip can pass from a widget to the ScrollView around it
 * once the finger has moved far enough. Every grip ends through Release, so the widget hears
 * OnTouchEnded also when its touch is cut short.
 */
#include "platform/ui/widget.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/transition.h"

namespace orbly {
namespace {

bool IsWithin(const SceneObject& object, Vec2 size, Vec3 world_point) {
  const Vec3 scale = object.Scale();
  // A scale of zero cannot be inverted to reach local space.
  if (scale.x == 0 || scale.y == 0) return false;
  return Rect::Around(Vec2(0), size).Contains(Vec2(object.ToLocal(world_point)));
}

/// Rises with the order of drawing: camera, sorting order, nearness, place in the tree.
auto DrawingRank(const Widget& widget) {
  const SceneObject& own = widget.object();
  int order = 0;
  std::vector<std::ptrdiff_t> place;
  for (const SceneObject* object = &own; object; object = object->parent()) {
    order += object->sorting_offset;
    const auto& siblings = (object->parent() ? *object->parent() : World::Get().root()).children();
    // Walking upwards and inserting in front gives a path from the root. Paths compare item by
    // item, so {1} < {1, 0} < {2}: a child ranks above its parent, and a later sibling above both.
    place.insert(place.begin(), std::find(siblings.begin(), siblings.end(), object) - siblings.begin());
  }
  // The camera is not checked here: WidgetAt ranks only widgets that passed Covers, which needs
  // one.
  return std::tuple(Camera::For(own.layer)->depth, order, -own.Position().z, std::move(place));
}

/// Knows the running widgets and hands each touch to the one that it began on.
class TouchRouter final : public System {
 public:
  static TouchRouter& Get() { return Engine::Get().Ensure<TouchRouter>(); }

  std::vector<Widget*> widgets;

  void OnInput() override {
    Input& input = Input::Get();
    // A copy, since a handler may send or drop touches.
    for (const Touch& touch : std::vector(input.touches())) {
      if (touch.phase == TouchPhase::kBegan) {
        Begin(touch);
      } else if (const auto grip = FindGrip(touch.finger); grip != grips_.end()) {
        Follow(*grip, touch);
      }
    }
    LetGoOfVanishedFingers(input);
  }

 private:
  struct Grip {
    int finger;
    Vec2 start;
    Ref<Widget> widget;
  };

  std::vector<Grip>::iterator FindGrip(int finger) {
    return std::find_if(grips_.begin(), grips_.end(),
                        [&](const Grip& grip) { return grip.finger == finger; });
  }

  bool IsHeld(const Widget* widget) const {
    return std::any_of(grips_.begin(), grips_.end(), [&](const Grip& grip) { return grip.widget == widget; });
  }

  void Begin(const Touch& touch) {
    // A finger that begins anew while its old grip remains first ends that one, so a finger has
    // one grip at most.
    if (const auto stale = FindGrip(touch.finger); stale != grips_.end()) {
      Release(*stale, false);
      grips_.erase(stale);
    }
    Widget* widget = WidgetAt(touch.position);
    if (!widget) return;
    Input::Get().Capture(touch.finger);
    // A touch that catches a gliding list stops it and presses nothing.
    if (auto* list = widget->object().GetInParents<ScrollView>(); list && list->IsGliding()) widget = list;
    // A widget follows one finger at a time. A second finger on it is captured all the same, but
    // gets no grip.
    if (IsHeld(widget)) return;
    grips_.push_back({touch.finger, touch.position, widget});
    widget->OnTouchBegan(touch.position);
  }

  void Follow(Grip& grip, const Touch& touch) {
    // Release empties a grip but leaves it in the list until the end of OnInput.
    if (!grip.widget) return;
    if (!grip.widget->IsRunning()) return Release(grip, false);
    auto* list = grip.widget->object().GetInParents<ScrollView>();
    // A list that another finger already holds is not taken over.
    if (list && !IsHeld(list) && list->IsDrag(grip.start, touch.position)) {
      Release(grip, false);
      grip.widget = list;
      // Begins at the first point, not the present one, so the OnTouchHeld below moves the list by
      // the whole way so far: after 12 units of drag it moves 12 at once.
      list->OnTouchBegan(grip.start);
    }
    grip.widget->OnTouchHeld(touch.position);
    if (touch.IsOver())
      Release(grip, touch.phase == TouchPhase::kEnded && WidgetAt(touch.position) == grip.widget);
  }

  static void Release(Grip& grip, bool inside) {
    // The grip is emptied before the handler runs, so the widget is told only once.
    if (Widget* widget = std::exchange(grip.widget, nullptr)) widget->OnTouchEnded(inside);
  }

  /// A scene change drops touches without ending them.
  void LetGoOfVanishedFingers(const Input& input) {
    for (Grip& grip : grips_) {
      const auto is_its_touch = [&](const Touch& touch) { return touch.finger == grip.finger; };
      if (std::none_of(input.touches().begin(), input.touches().end(), is_its_touch)) Release(grip, false);
    }
    std::erase_if(grips_, [](const Grip& grip) { return !grip.widget; });
  }

  std::vector<Grip> grips_;
};

bool IsPointerOver(bool overlay) {
  const Vec2 pointer = Input::Get().PointerPosition();
  const std::vector<Widget*>& widgets = TouchRouter::Get().widgets;
  // Any covering widget counts here, whatever is drawn over it.
  return std::any_of(widgets.begin(), widgets.end(), [&](const Widget* widget) {
    return (widget->object().layer == kOverlayLayer) == overlay && widget->Covers(pointer);
  });
}

}  // namespace

bool Widget::Covers(Vec2 screen_point) const {
  const Camera* camera = Camera::For(object().layer);
  if (!camera || !IsRunning()) return false;
  const Vec3 point = camera->ScreenToWorld(screen_point);
  if (!IsWithin(object(), size, point)) return false;
  // Starts at the widget itself. One hidden or leaving ancestor, or one ClipArea that misses the
  // point, is enough to refuse; each area is tested in the space of its own object.
  for (const SceneObject* above = &object(); above; above = above->parent()) {
    const auto* clip = above->Get<ClipArea>();
    if (!IsShown(*above) || (clip && !IsWithin(*above, clip->size, point))) return false;
  }
  return true;
}

Vec2 Widget::ToLocal(Vec2 screen_point) const {
  const Camera* camera = Camera::For(object().layer);
  return camera ? Vec2(object().ToLocal(camera->ScreenToWorld(screen_point))) : Vec2(0);
}

void Widget::OnEnable() {
  TouchRouter::Get().widgets.push_back(this);
}

void Widget::OnDisable() {
  std::erase(TouchRouter::Get().widgets, this);
}

Widget* WidgetAt(Vec2 screen_point) {
  Widget* topmost = nullptr;
  for (Widget* widget : TouchRouter::Get().widgets) {
    // On equal ranks the widget enabled first stays on top.
    if (widget->Covers(screen_point) && (!topmost || DrawingRank(*widget) > DrawingRank(*topmost))) {
      topmost = widget;
    }
  }
  return topmost;
}

bool IsPointerOverWidget() {
  return IsPointerOver(/*overlay=*/false);
}

bool IsPointerOverOverlay() {
  return IsPointerOver(/*overlay=*/true);
}

}  // namespace orbly
