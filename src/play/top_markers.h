#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace orbly {

class BubbleManager;

/// The markers of a top-clearing level, one for each cell of the top row.
class TopMarkers : public Component {
 public:
  explicit TopMarkers(BubbleManager& level) : level_(level) {}

  /// Shows exactly the markers whose cells are empty.
  void resetTop();
  void ShowAll();
  /// One after the other the markers shrink and fade.
  void TopBallANimtion();

  void OnCreate() override;

 private:
  BubbleManager& level_;
  std::vector<Ref<SceneObject>> top_nume_;
};

}  // namespace orbly
