#pragma once

#include "platform/ads/google_mobile_ads.h"
#include "platform/ads/test_ads.h"

namespace orbly {

/// Stands in for Google Mobile Ads with local test ads. The setting "ads.google_mode" says how it behaves.
class TestMobileAds final : public GoogleMobileAds, public Tracked {
 public:
  void RaiseAdEventsOnMainThread() override {}  // It has no other thread.
  void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
  void Initialize(std::function<void(bool has_status)> on_done) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unit_id, AdSize size,
                                           AdPosition position) override;
  void LoadInterstitial(const std::string& unit_id, LoadCallback on_result) override;
  void LoadRewarded(const std::string& unit_id, LoadCallback on_result) override;

 private:
  void Load(std::string_view template_path, LoadCallback on_result);

  TestAdMode mode_ = ReadTestAdMode("ads.google_mode");
};

}  // namespace orbly
