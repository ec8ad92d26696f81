#pragma once

#include <array>
#include <vector>

#include "platform/base/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// Tools that lay a level map out while its scene is being put together. Each works on the children of its
// own object, in their order, once a frame while it is enabled; the map removes them once they are done.

namespace orbly {

/// Names the children by number, from `StartName` on.
class ButtonsNameSet final : public Component {
 public:
  int StartName = 1;

  void OnUpdate() override;
};

/// Puts each button's number on it in digit meshes: on the button's grandchildren named "...Text...",
/// copying one where the number has more digits than the button has places.
class ButtonNumberSet final : public Component {
 public:
  std::array<SharedMesh, 10> filter;  ///< The digits 0 to 9.

  void OnUpdate() override;

 private:
  std::vector<Ref<MeshRenderer>> filters;
};

/// Lowers each button a little a frame until it stands on a solid.
class ButtonPositionSetY final : public Component {
 public:
  static constexpr float kProbe = 0.1f;  ///< How far below a button a solid counts as under it.
  static constexpr float kDrop = 0.05f;  ///< How far it sinks a frame.

  std::vector<Ref<SceneObject>> Buttons;

  void OnUpdate() override;
};

/// Lays the map view's path at a fixed offset from the buttons: one waypoint a button.
class ButtonPositionSetWayY final : public Component {
 public:
  Ref<PathTween> CameraPath;
  Vec3 offset{-23.2f, 24.13f, 17.1f};
  std::vector<Ref<SceneObject>> Buttons;

  void OnUpdate() override;
};

/// Moves each button across to its waypoint of `tween`, keeping its height.
class ButtonsPositionSet final : public Component {
 public:
  std::vector<Ref<SceneObject>> Buttons;
  Ref<SceneObject> UIButtons;  ///< Must be set for the list to fill itself.
  Ref<PathTween> tween;

  void OnUpdate() override;
};

/// Makes `pathAfter` the way of `pathBefore` walked backwards.
class WayPointSet final : public Component {
 public:
  Ref<PathTween> pathBefore;
  Ref<PathTween> pathAfter;

  void OnUpdate() override;
};

}  // namespace orbly
