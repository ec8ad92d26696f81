/*
 * Builds the scene objects of four test ads and registers a builder for each as a template. The
 * banner is laid out on its own, while the interstitial and both videos start from BuildScreen,
 * which sets up the shared modal and hands back the pieces that they go on to change. Every way
 * out that these builders offer runs one shared close callback. For a video, BuildVideo also fills
 * in the fields of TestAdScreen that tie the playing and finished parts to it.
 */
#include "content/ads/overlay_views.h"
#include "platform/ads/test_ads.h"
#include "platform/tween/tween.h"

namespace orbly {
namespace {

constexpr float kVideoSeconds = 5;
const Color kDeepBlue = Rgb(0x1450b0);

void BuildBanner(SceneObject& view) {
  MakeBanner(view, {kDesignWidth, kBannerHeight});
  AddPicture(view, "ads/yarn", {-160, -2}, 0.21f);
  AddCaption(view, "Purrfect Yarn", {-6, 8}, 22, 220);
  AddSentence(view, "Soft, round and made for chasing", {-6, -16}, {230, 20}, 15).style.fill = kWoodBrown;
  AddAdTag(view, "Test ad", {156, -2}, 72);
}

// Holds references into the view under construction, so it must not outlive the build; `close` is
// a copy that buttons may keep.
struct ScreenParts {
  TestAdScreen& screen;
  SceneObject& controls;
  SceneObject& yarn;
  std::function<void()> close;
};

ScreenParts BuildScreen(SceneObject& view) {
  TestAdScreen& screen = view.Add<TestAdScreen>();
  // Capturing the local reference by reference stays valid after this function returns, because
  // the capture binds to the component itself. That component has to outlive the buttons that call
  // it.
  const auto close = [&screen] {
    PlayClick();
    screen.Close();
  };
  MakeModal(view, close);
  AddBackdrop(view, "ads/backdrop");
  AddRays(view, {0, 30}, 520, Rgb(0xffffff, 0.7f));
  AddHeading(view, "Purrfect Yarn", {0, 220}, 54, 420, kDeepBlue);
  SceneObject& face = AddBareButton(view, "OpenAd", {0, 30}, Vec2(220), [&screen] { screen.Click(); }).face();
  SceneObject& yarn = AddPicture(face, "ads/yarn", {0, 0}).object();
  AddSentence(view, "Soft, round and made for chasing", {0, -140}, {420, 40}, 28).style.fill = kDeepBlue;

  SceneObject& controls = AddSafeArea(view);
  SceneObject& tag = AddPinned(controls, {0, 1}, {76, -46});
  tag.SetLocalScale(1.5f);
  AddAdTag(tag, "Test ad", {0, 0}, 72);
  return {screen, controls, yarn, close};
}

void BuildInterstitial(SceneObject& view) {
  const ScreenParts parts = BuildScreen(view);
  AddPulse(parts.yarn);
  AddButton(AddGroup(view, "Over", {0, -270}), "CloseAd", {.text = "Continue"}, {0, 0}, parts.close);
}

void BuildVideo(SceneObject& view, bool rewarded) {
  const ScreenParts parts = BuildScreen(view);
  // This pose is one end of both yoyo tweens: y runs from -20 to 40 and the angle from -14 to 14.
  // A swing takes 0.9 s, as long as a rise and a fall of 0.45 s each, so the yarn is at its lowest
  // at either end of a swing.
  parts.yarn.SetLocalPosition({0, -20, 0});
  parts.yarn.SetLocalRotation(AboutZ(-14));
  LocalMoveYTo(parts.yarn, 40, 0.45f).SetLoops(Tween::kForever, LoopStyle::kYoyo);
  LocalRotateTo(parts.yarn, AboutZ(14), 0.9f)
      .SetEase(Ease::kInOutSine)
      .SetLoops(Tween::kForever, LoopStyle::kYoyo);

  TestAdScreen& screen = parts.screen;
  screen.video_seconds = kVideoSeconds;
  // Has to be set before the lines below dereference it. The bar, the reward sentence and the Skip
  // button all hang under it, so they can be shown or hidden as one.
  screen.while_playing = parts.controls.AddChild("Playing").Add<RectTransform>().Fill().object();
  screen.progress = AddProgressBar(*screen.while_playing, "Progress", {0, -250}, 340);
  if (rewarded)
    AddSentence(*screen.while_playing, "Watch to the end for your reward", {0, -290}, {400, 32}, 22);
  AddButton(AddPinned(*screen.while_playing, {1, 1}, {-76, -46}), "SkipAd",
            {.text = "Skip", .hue = Hue::kBlue, .width = 120}, {0, 0}, parts.close);

  screen.when_over = AsPopup(AddGroup(view, "Over", {0, -270}));
  AddButton(*screen.when_over, "CloseAd", {.text = rewarded ? "Collect" : "Continue"}, {0, 0}, parts.close);
}

}  // namespace

void RegisterTestAdViews(Resources& resources) {
  resources.AddTemplate(kTestBannerTemplate, BuildBanner);
  resources.AddTemplate(kTestInterstitialTemplate, BuildInterstitial);
  // The lambdas fix the flag, which leaves a builder that takes just the view.
  resources.AddTemplate(kTestVideoTemplate, [](SceneObject& view) { BuildVideo(view, /*rewarded=*/false); });
  resources.AddTemplate(kTestRewardedVideoTemplate,
                        [](SceneObject& view) { BuildVideo(view, /*rewarded=*/true); });
}

}  // namespace orbly
