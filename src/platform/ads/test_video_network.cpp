/*
 * Imitates a video ad network with the scheduler and a local test screen. Load waits a fixed time
 * and then puts the placement into a set; Show takes it out again and opens the screen, whose
 * events go on to the show listener. Listeners are tested when their call comes due, not when they
 * are handed in, since they may be gone by then.
 */
#include "platform/ads/test_video_network.h"

#include "platform/base/log.h"
#include "platform/scene/scheduler.h"

namespace orbly {

void TestVideoNetwork::SetMetaData(const std::string& category, const std::string& key,
                                   const std::string& value) {
  Log::Debug("Test videos: {}.{} = {}", category, key, value);
}

void TestVideoNetwork::Initialize(const std::string&, bool, Ref<VideoAdInitializationListener> listener) {
  Scheduler::Get().After(*this, kTestAdLoadSeconds, [this, listener] {
    // Set before the listener is told, so that IsInitialized already holds inside its callback.
    initialized_ = true;
    if (listener) listener->OnInitializationComplete();
  });
}

void TestVideoNetwork::Load(const std::string& placement, Ref<VideoAdLoadListener> listener) {
  Scheduler::Get().After(*this, kTestAdLoadSeconds, [this, placement, listener] {
    if (mode_ == TestAdMode::kNoFill) {
      if (listener) listener->OnVideoAdFailedToLoad(placement, VideoAdError::kNoFill, "No video to show.");
      return;
    }
    loaded_placements_.insert(placement);
    if (listener) listener->OnVideoAdLoaded(placement);
  });
}

void TestVideoNetwork::Show(const std::string& placement, Ref<VideoAdShowListener> listener) {
  // Taken out even when the mode then refuses to show it, so a second Show without a new Load
  // reports kNotLoaded instead of kPlayerError.
  const bool loaded = loaded_placements_.erase(placement) > 0;
  if (!loaded || mode_ == TestAdMode::kFailToShow) {
    const VideoAdError error = loaded ? VideoAdError::kPlayerError : VideoAdError::kNotLoaded;
    // Goes through the scheduler even with no delay, because a listener must not be called inside
    // Show.
    Scheduler::Get().After(*this, 0, [placement, listener, error] {
      if (listener) listener->OnVideoAdShowFailure(placement, error, "The video cannot be shown.");
    });
    return;
  }
  TestAdScreen& screen = TestAdScreen::Open(placement == kRewardedVideoPlacement ? kTestRewardedVideoTemplate
                                                                                 : kTestVideoTemplate);
  screen.After(0, [placement, listener] {
    if (listener) listener->OnVideoAdShowStart(placement);
  });
  screen.on_click = [placement, listener] {
    if (listener) listener->OnVideoAdShowClick(placement);
  };
  screen.on_closed = [placement, listener](bool watched_to_the_end) {
    const VideoCompletion state =
        watched_to_the_end ? VideoCompletion::kCompleted : VideoCompletion::kSkipped;
    if (listener) listener->OnVideoAdShowComplete(placement, state);
  };
}

}  // namespace orbly
