#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/resources.h"

// What the stand-ins of the two advertising networks share.

namespace orbly {

class ProgressBar;

// The templates that the game must register. All but the banner carry a TestAdScreen.
inline constexpr std::string_view kTestBannerTemplate = "TestAds/Banner";
inline constexpr std::string_view kTestInterstitialTemplate = "TestAds/Interstitial";
inline constexpr std::string_view kTestVideoTemplate = "TestAds/Video";
inline constexpr std::string_view kTestRewardedVideoTemplate = "TestAds/RewardedVideo";

/// How long a stand-in takes to initialise or to load an ad.
inline constexpr float kTestAdLoadSeconds = 0.3f;

enum class TestAdMode { kFill, kNoFill, kFailToShow };

/// The mode that the setting `name` asks for, else the one that "ads.mode" asks for.
TestAdMode ReadTestAdMode(std::string_view name);

/// A test ad that covers the game until the player closes it.
class TestAdScreen final : public Component {
 public:
  /// Puts the template on the overlay canvas.
  static TestAdScreen& Open(std::string_view template_path);

  /// Ends the ad, at any time. Bound to its button and to the back key.
  void Close();
  /// Bound to the ad's picture.
  void Click();

  float video_seconds = 0;  ///< 0 for a still ad.
  // A video's progress bar, and what is shown while it plays and once it is over.
  Ref<ProgressBar> progress;
  Ref<SceneObject> while_playing;
  Ref<SceneObject> when_over;

  std::function<void()> on_click;
  std::function<void(bool watched_to_the_end)> on_closed;

  void OnUpdate() override;

 private:
  bool IsOver() const { return played_seconds_ >= video_seconds; }

  float played_seconds_ = 0;
};

}  // namespace orbly
