#pragma once

#include <string>

#include "platform/base/ref.h"

namespace orbly {

enum class VideoAdError { kNoFill, kNotLoaded, kPlayerError };
enum class VideoCompletion { kSkipped, kCompleted, kUnknown };

const char* ToString(VideoAdError error);
const char* ToString(VideoCompletion completion);

class VideoAdInitializationListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(VideoAdError error, const std::string& message) = 0;

 protected:
  ~VideoAdInitializationListener() = default;
};

class VideoAdLoadListener {
 public:
  virtual void OnVideoAdLoaded(const std::string& placementId) = 0;
  virtual void OnVideoAdFailedToLoad(const std::string& placementId, VideoAdError error,
                                     const std::string& message) = 0;

 protected:
  ~VideoAdLoadListener() = default;
};

/// Every show ends with either the failure or the completion.
class VideoAdShowListener {
 public:
  virtual void OnVideoAdShowFailure(const std::string& placementId, VideoAdError error,
                                    const std::string& message) = 0;
  virtual void OnVideoAdShowStart(const std::string& /*placementId*/) {}
  virtual void OnVideoAdShowClick(const std::string& /*placementId*/) {}
  virtual void OnVideoAdShowComplete(const std::string& placementId, VideoCompletion completionState) = 0;

 protected:
  ~VideoAdShowListener() = default;
};

/// What the game uses of the second advertising network, whose videos are asked for by placement. Provided to
/// the engine as a service. Listeners are called on the main thread, never inside the call that named them,
/// and not at all once they are gone.
class VideoAdNetwork {
 public:
  static constexpr const char* kVideoPlacement = "video";
  static constexpr const char* kRewardedVideoPlacement = "rewardedVideo";

  virtual ~VideoAdNetwork() = default;
  virtual void SetMetaData(const std::string& category, const std::string& key, const std::string& value) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& game_id, bool test_mode,
                          Ref<VideoAdInitializationListener> listener) = 0;
  virtual void Load(const std::string& placement, Ref<VideoAdLoadListener> listener) = 0;
  /// Uses up the placement's loaded video.
  virtual void Show(const std::string& placement, Ref<VideoAdShowListener> listener) = 0;
};

}  // namespace orbly
