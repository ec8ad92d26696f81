#pragma once

#include <set>

#include "platform/ads/test_ads.h"
#include "platform/ads/video_ad_network.h"

namespace orbly {

/// Stands in for the second advertising network with local test videos. The setting "ads.video_mode" says how
/// it behaves.
class TestVideoNetwork final : public VideoAdNetwork, public Tracked {
 public:
  void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override;
  bool IsInitialized() const override { return initialized_; }
  void Initialize(const std::string& game_id, bool test_mode,
                  Ref<VideoAdInitializationListener> listener) override;
  void Load(const std::string& placement, Ref<VideoAdLoadListener> listener) override;
  void Show(const std::string& placement, Ref<VideoAdShowListener> listener) override;

 private:
  TestAdMode mode_ = ReadTestAdMode("ads.video_mode");
  bool initialized_ = false;
  std::set<std::string> loaded_placements_;
};

}  // namespace orbly
