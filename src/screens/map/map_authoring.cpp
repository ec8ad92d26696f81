/*
 * Per-frame layout steps for level buttons and the paths beside them. One component names the
 * buttons, and another reads those names back to choose digit meshes. The others move buttons down
 * to the ground, copy button positions into a path, copy path positions back to buttons, or
 * reverse a path. They share no state except the scene objects and waypoint lists they write.
 */
#include "screens/map/map_authoring.h"

#include <charconv>
#include <span>
#include <string>

#include "platform/base/log.h"
#include "platform/physics/physics_3d.h"

namespace orbly {
namespace {

/// The list holds its buttons once it has more than this many.
constexpr std::size_t kFilledList = 9;

// The size is checked once, before the loop, so a parent with 12 children adds all 12 to an empty
// list. After that the list is left alone, and later children are not picked up.
void FillFromChildren(std::vector<Ref<SceneObject>>& list, const SceneObject& parent) {
  if (list.size() > kFilledList) return;
  for (SceneObject* child : parent.children()) list.emplace_back(child);
}

// Reads the digits at the start of the name: "12a" gives 12. A name that starts with no number
// gives 0, because from_chars then leaves the value untouched.
int NumberIn(const std::string& name) {
  int number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

/// Digit places across a button, from the left, for numbers of one, two and three digits.
constexpr float kDigitHeight = 0.126f;
constexpr std::array<float, 1> kOnePlace{0};
constexpr std::array<float, 2> kTwoPlaces{-0.035f, 0.035f};
constexpr std::array<float, 3> kThreePlaces{-0.1f, 0, 0.1f};

/// A new digit beside `model`, drawn like it.
MeshRenderer& CopyDigit(const MeshRenderer& model) {
  SceneObject& from = model.object();
  SceneObject& copy = from.parent()->AddChild(from.name, from.LocalPosition());
  copy.SetLocalScale(from.LocalScale());
  auto& renderer = copy.Add<MeshRenderer>(model.mesh);
  renderer.materials = model.materials;
  renderer.outline_width = model.outline_width;
  renderer.fog = model.fog;
  return renderer;
}

}  // namespace

void ButtonsNameSet::OnUpdate() {
  int CurrentName = StartName;
  for (SceneObject* child : object().children()) child->name = std::to_string(CurrentName++);
}

void ButtonNumberSet::OnUpdate() {
  for (SceneObject* button : object().children()) {
    // The list is a member reused for each button; without clearing, this button's number would be
    // written onto the digits of the one before.
    filters.clear();
    for (SceneObject* part : button->children()) {
      for (SceneObject* grandchild : part->children()) {
        if (grandchild->name.find("Text") == std::string::npos) continue;
        if (auto* renderer = grandchild->Get<MeshRenderer>()) {
          Log::Debug("FilterName == {}ParentName == {}", grandchild->name, part->name);
          filters.emplace_back(renderer);
        }
      }
    }
    // A button needs at least one digit mesh, since a missing digit is made by copying an existing
    // one.
    if (filters.empty()) continue;
    const int current = NumberIn(button->name);
    std::vector<int> digits;
    std::span<const float> places;
    if (current < 10) {
      digits = {current};
      places = kOnePlace;
      Log::Debug("Name == {}", filters[0]->object().name);
    } else if (current < 100) {
      digits = {current / 10, current % 10};
      places = kTwoPlaces;
      Log::Debug("First == {}", digits[0]);
      Log::Debug("second == {}", digits[1]);
    } else {
      // 257 gives 2, 5 and 7. The remainder on the hundreds keeps each digit within the ten meshes
      // of `filter`, so 1234 shows as 234.
      digits = {current / 100 % 10, current / 10 % 10, current % 10};
      places = kThreePlaces;
      Log::Debug("First == {}", digits[0]);
      Log::Debug("second == {}", digits[1]);
      Log::Debug("Third == {}", digits[2]);
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
      // The list is not empty here, so `i` is at least 1 and the digit before it exists. The copy
      // gets the same parent and name, so the next frame finds it by "Text" and makes no further
      // one.
      if (i == filters.size()) filters.emplace_back(&CopyDigit(*filters[i - 1]));
      MeshRenderer& digit = *filters[i];
      digit.mesh = filter[static_cast<std::size_t>(digits[i])];
      digit.object().SetLocalPosition({0, kDigitHeight, places[i]});
      digit.object().SetLocalRotation(FromEuler({0, 90, 0}));
    }
  }
}

void ButtonPositionSetY::OnUpdate() {
  FillFromChildren(Buttons, object());
  for (const Ref<SceneObject>& button : Buttons) {
    if (!button) continue;
    // The drop is smaller than the probe, so a button cannot step over a surface unnoticed: from
    // 0.12 above it sinks to 0.07, where the ray hits and it stops.
    if (!Raycast({button->Position(), {0, -1, 0}}, kProbe)) button->Translate({0, -kDrop, 0});
  }
}

void ButtonPositionSetWayY::OnUpdate() {
  FillFromChildren(Buttons, object());
  if (!CameraPath) return;
  std::vector<Vec3>& waypoints = CameraPath->waypoints;
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    Log::Debug("i == {}", i);
    if (!Buttons[i]) continue;
    // Waypoint `i` belongs to button `i`. The path only grows here, so waypoints beyond the last
    // button stay, and an empty entry in the list still keeps its place.
    if (waypoints.size() <= i) waypoints.resize(i + 1);
    waypoints[i] = Buttons[i]->Position() + offset;
  }
}

void ButtonsPositionSet::OnUpdate() {
  // `UIButtons` serves only as a switch: the children come from this component's own object.
  if (UIButtons) FillFromChildren(Buttons, object());
  if (!tween) return;
  const std::vector<Vec3>& waypoints = tween->waypoints;
  // Stops at the shorter list, so buttons without a waypoint stay where they are.
  for (std::size_t i = 0; i < Buttons.size() && i < waypoints.size(); ++i) {
    if (!Buttons[i]) continue;
    const Vec3 at = Buttons[i]->Position();
    Buttons[i]->SetPosition({waypoints[i].x, at.y, waypoints[i].z});
  }
}

void WayPointSet::OnUpdate() {
  if (!pathBefore || !pathAfter) return;
  const std::vector<Vec3>& before = pathBefore->waypoints;
  // Replaces the whole list on each call. The two paths must be different objects, because assign
  // may not read from the vector it is filling.
  pathAfter->waypoints.assign(before.rbegin(), before.rend());
}

}  // namespace orbly
