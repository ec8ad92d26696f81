#pragma once

#include <map>

#include "platform/base/ref.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/ui/scroll_view.h"

// A map that is dragged rather than stepped, and the pieces that go with one.

namespace orbly {

/// Scrolls its object up and down under the fingers, and lets it glide on after a drag.
class LevelMap final : public Component {
 public:
  float friction = 10;   ///< Glide lost per second.
  float minMove = 0;     ///< The highest the map goes.
  float maxMove = -110;  ///< The lowest.

  bool IsDragging() const { return drag; }
  Vec2 Inertia() const { return inertion; }

  void OnUpdate() override;

 private:
  void Move(Vec2 delta);
  void BeginDrag();
  void EndDrag();

  Vec2 inertion{0};  ///< The last drag's step, and after it the glide.
  bool drag = false;
  Vec3 clickInfo{0};            ///< The press's x and y, and its time.
  std::map<int, Vec2> touches;  ///< Each finger's position a frame ago.
};

/// Shifts a scrolled map panel at its start so that the current level's button is in view.
class MapMoveEvent final : public Component {
 public:
  /// Finds the button of a level, or null.
  std::function<SceneObject*(int level)> find_button;
  float pointOfButton = 0;  ///< The shift applied.

  void OnStart() override;
};

/// Keeps a scroll panel between its two bounds.
class PanelMoveControl final : public Component {
 public:
  static constexpr float kHighest = 290;
  static constexpr float kLowest = -421;

  Ref<ScrollView> rect;

  void OnUpdate() override;
};

/// Fits the camera of its object, and a background, to a screen of another shape than the design's.
class CameraAdjust final : public Component {
 public:
  float width = kDesignWidth;
  float height = kDesignHeight;
  float startFOV = 60;               ///< The field of view or orthographic size at the design's shape.
  float maxFOV = 870, minFOV = 660;  ///< Bounds of the orthographic size.
  Ref<SceneObject> BgTrans;          ///< Also scaled, when set.

  void OnStart() override;
};

}  // namespace orbly
