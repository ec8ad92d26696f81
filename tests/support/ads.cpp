#include "support/ads.h"

#include "content/ads/ads.h"
#include "platform/ads/test_ads.h"

namespace orbly {
namespace {

bool TapOnTestAd(GameDriver& game, std::string_view path) {
  const TestAdScreen* screen = FindComponent<TestAdScreen>();
  const SceneObject* button = screen ? screen->object().FindChild(path) : nullptr;
  // A button that exists but is hidden counts as missing.
  if (!button || !button->IsActiveInScene()) return false;
  game.Tap(*button);
  game.Step(2);
  return true;
}

}  // namespace

void StartAds(GameDriver& game) {
  ProvideStandIns(game.engine());
  AddAdvertising();
  game.Advance(3 * kTestAdLoadSeconds);
}

bool IsTestAdUp() {
  return FindComponent<TestAdScreen>() != nullptr;
}

bool WatchTestAd(GameDriver& game) {
  if (!IsTestAdUp()) return false;
  // The extra half second takes the clock past the video's end before the close button is tapped.
  game.Advance(FindComponent<TestAdScreen>()->video_seconds + 0.5f);
  return TapOnTestAd(game, "Over/CloseAd");
}

bool SkipTestAd(GameDriver& game) {
  return TapOnTestAd(game, "SafeArea/Playing/Pinned/SkipAd");
}

}  // namespace orbly
