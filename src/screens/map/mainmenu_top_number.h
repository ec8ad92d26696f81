#pragma once

#include <string>
#include <vector>

#include "platform/render/label.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The map's top bar: the coins, a heart icon per heart and the time until the hearts are full. It looks five
/// times a second and touches only what changed.
class mainmenuTopNUmber final : public Component {
 public:
  static constexpr float kRefreshSeconds = 0.2f;

  Ref<Label> coinCountText;
  Ref<Label> heartFillTimeText;
  Ref<SceneObject> AddHeartButton;  ///< Opens the hearts panel; shown while a heart is missing.
  std::vector<Ref<SceneObject>> HeartCount;

  /// The countdown of `seconds` as two fields of two digits: minutes and seconds below an hour, hours and
  /// minutes below a day. Any other value leaves `first` and `second` as they are.
  static void FormatCountdown(int seconds, std::string& first, std::string& second);

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Refresh();

  int number = 0;        ///< Seconds until the hearts are full.
  int number1 = 0;       ///< The coins as last shown.
  int numberHeart = -4;  ///< The hearts as last shown; none at first.
  std::string heart_time_fen = "00";
  std::string heart_time_miao = "00";
  float timeSet = 0;  ///< Since the last refresh.
};

}  // namespace orbly
