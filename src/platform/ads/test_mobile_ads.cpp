/*
 * Imitates the ad service with local screens and short delays, so the game's ad flow runs without
 * a network. Requests are answered through the scheduler, after the call that made them has
 * returned. The mode decides the outcome: no fill fails at loading, while fail-to-show hands out
 * an ad that fails only when shown.
 */
#include "platform/ads/test_mobile_ads.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"
#include "platform/ui/overlay.h"
#include "platform/ui/rect_transform.h"

namespace orbly {
namespace {

constexpr const char* kNoFill = "No ad to show.";
constexpr float kStandardBannerWidth = 400;

class TestBanner final : public BannerView, public Tracked {
 public:
  TestBanner(TestAdMode mode, AdSize size, AdPosition position)
      : mode_(mode), size_(size), position_(position) {}

  ~TestBanner() override {
    if (view_) view_->Destroy();
  }

  void Load() override {
    // Scheduled on the banner itself, so destroying it ends the pending notification. Both
    // handlers must be set by the time the delay is over.
    Scheduler::Get().After(*this, kTestAdLoadSeconds, [this] {
      if (mode_ == TestAdMode::kNoFill) return on_load_failed(kNoFill);
      // Loading again keeps the view that is already there.
      if (!view_) Build();
      on_loaded();
    });
  }

  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }

 private:
  void Build() {
    view_ = Instantiate(Template(kTestBannerTemplate), {.parent = &OverlayCanvas()});
    RectTransform& rect = *view_->Get<RectTransform>();
    rect.size_delta.x = kStandardBannerWidth;
    rect.PinTo({0.5f, position_ == AdPosition::kTop ? 1 : 0});
    if (size_ == AdSize::kAdaptiveFullWidth) rect.StretchAcross();
    // `Hide` may have been called before the banner loaded, when there was no view to switch off.
    // The remembered state is applied here.
    view_->SetActive(shown_);
  }

  void SetShown(bool shown) {
    shown_ = shown;
    if (view_) view_->SetActive(shown);
  }

  TestAdMode mode_;
  AdSize size_;
  AdPosition position_;
  bool shown_ = true;
  Ref<SceneObject> view_;
};

/// Calls a copy, since the handler may destroy the ad that holds the original.
template <class... Args>
void Notify(std::function<void(Args...)> handler, std::type_identity_t<Args>... args) {
  // The argument types are deduced from the handler alone, so a literal such as "USD" converts to
  // the string it expects.
  if (handler) handler(args...);
}

class TestFullScreenAd final : public FullScreenAd, public Tracked {
 public:
  TestFullScreenAd(std::string_view template_path, bool fails)
      : template_path_(template_path), fails_(fails) {}

  bool CanShow() const override { return !used_; }

  void Show(std::function<void(int amount)> on_reward) override {
    // The exchange comes first so that the ad counts as used even when it is set to fail. A second
    // `Show` therefore ends in `on_show_failed` too.
    if (std::exchange(used_, true) || fails_) {
      // A delay of 0 still moves the callback out of this call, as the interface promises.
      Scheduler::Get().After(*this, 0,
                             [this] { Notify(notifications.on_show_failed, "The ad cannot be shown."); });
      return;
    }
    TestAdScreen& screen = TestAdScreen::Open(template_path_);
    screen.on_click = notifications.on_click;
    // The reward comes before the closing notice, and its handler may destroy the ad, so `self` is
    // tested again in between. An interstitial without a reward handler passes through the same
    // path, since `Notify` skips an empty one.
    screen.on_closed = [self = Ref<TestFullScreenAd>(this), on_reward](bool watched_to_the_end) {
      if (self && watched_to_the_end) Notify(on_reward, 1);
      if (self) Notify(self->notifications.on_closed);
    };
    Scheduler::Get().After(*this, 0, [this] {
      Notify(notifications.on_opened);
      Notify(notifications.on_impression);
      Notify(notifications.on_paid, "USD", 0);
    });
  }

 private:
  // A view, not a copy: the path must outlive the ad, as the template constants do.
  std::string_view template_path_;
  bool fails_;
  bool used_ = false;
};

}  // namespace

void TestMobileAds::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
  Log::Debug("Test ads: {} test devices, child-directed: {}", configuration.test_device_ids.size(),
             configuration.child_directed);
}

void TestMobileAds::Initialize(std::function<void(bool has_status)> on_done) {
  // Initialising always succeeds, whatever the mode.
  Scheduler::Get().After(*this, kTestAdLoadSeconds, [on_done] { on_done(true); });
}

std::unique_ptr<BannerView> TestMobileAds::CreateBanner(const std::string&, AdSize size,
                                                        AdPosition position) {
  return std::make_unique<TestBanner>(mode_, size, position);
}

void TestMobileAds::LoadInterstitial(const std::string&, LoadCallback on_result) {
  Load(kTestInterstitialTemplate, std::move(on_result));
}

void TestMobileAds::LoadRewarded(const std::string&, LoadCallback on_result) {
  Load(kTestRewardedVideoTemplate, std::move(on_result));
}

void TestMobileAds::Load(std::string_view template_path, LoadCallback on_result) {
  // The delay belongs to the service, not to an ad, because the ad is created only when the delay
  // ends. The handler then receives either an ad or an error, never both.
  Scheduler::Get().After(*this, kTestAdLoadSeconds, [this, template_path, on_result = std::move(on_result)] {
    if (mode_ == TestAdMode::kNoFill) return on_result(nullptr, kNoFill);
    on_result(std::make_unique<TestFullScreenAd>(template_path, mode_ == TestAdMode::kFailToShow),
              std::nullopt);
  });
}

}  // namespace orbly
