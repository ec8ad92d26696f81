#pragma once

#include <array>

#include "platform/render/label.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The clock of a timed level. It counts up to the level's seconds whenever `Commondata.time_model_show` is
/// raised, then shows those that are left, in digits and in eight segments.
class TimeShowControl final : public Component {
 public:
  static constexpr int kSegments = 8;

  Ref<Label> text_num;
  /// Anticlockwise from the top.
  std::array<Ref<SceneObject>, kSegments> image_list;
  std::array<Vec3, kSegments> setImagePosition{};  ///< Where each segment rests.

  /// How many segments stand for `seconds_left` of `seconds_in_all`.
  static int SegmentsFor(int seconds_left, int seconds_in_all);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void StartOver();
  void CountUp();
  void ShowNumber();
  void changeBanVisible();
  void Wave();

  int current_num = 0;
  int last_num = -1;
  int current_ban_num = -1;  ///< Segments in view.
  float time = 0;
  bool time_start = false;  ///< The count-up runs.
};

}  // namespace orbly
