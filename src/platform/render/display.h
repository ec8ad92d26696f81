#pragma once

#include "platform/base/math.h"

#include <algorithm>

namespace orbly {

class SceneObject;

/// Where the game is shown.
class Display {
 public:
  static Display& Get();
  virtual ~Display() = default;

  /// In pixels. Screen points count from the lower left corner.
  virtual Vec2 Size() const = 0;
  /// How many pixels a design unit takes when the design area is fitted into the screen.
  float PixelsPerUnit() const { return std::min(Size().x / kDesignWidth, Size().y / kDesignHeight); }
  /// The part of the screen that no notch or system bar covers.
  virtual Rect SafeArea() const { return {Vec2(0), Size()}; }

  /// Shows all that lies below `root`, through every camera.
  virtual void Draw(const SceneObject& root) = 0;
  virtual void ReleaseUnusedTextures() = 0;
};

}  // namespace orbly
