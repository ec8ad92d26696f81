#pragma once

#include <span>
#include <vector>

#include "model/bubble_kind.h"
#include "platform/render/sprite_renderer.h"

namespace orbly {

/// The dots that stream from the launcher along the line that the shot would take.
class GuideDots : public Component {
 public:
  static constexpr int linepoint_numner = 20;  ///< How many dots there are.
  static constexpr float kSpacing = 40;

  explicit GuideDots(int sorting_order) : sorting_order_(sorting_order) {}

  /// Puts the dots, as they stand at this moment, on `line`: the shot's place after each flight step, from
  /// the launch point on.
  void ResetLineArrayPoint(std::span<const Vec2> line, BubbleKind shooter);
  /// Hides the dots.
  void ClearLingArrayPoint();

  void OnCreate() override;

 private:
  int sorting_order_;
  std::vector<Ref<SpriteRenderer>> dots_;
};

}  // namespace orbly
