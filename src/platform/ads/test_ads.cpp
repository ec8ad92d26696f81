/*
 * Provides the full-screen test ad and the setting that decides how test ads behave. An open ad
 * counts its playing time each frame, and closing it reports whether that time reached the video's
 * length.
 */
#include "platform/ads/test_ads.h"

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/overlay.h"
#include "platform/ui/progress_bar.h"

namespace orbly {

TestAdMode ReadTestAdMode(std::string_view name) {
  const Settings& settings = Settings::Get();
  const std::string mode = settings.Text(name, settings.Text("ads.mode", "fill"));
  if (mode == "no_fill") return TestAdMode::kNoFill;
  if (mode == "fail_to_show") return TestAdMode::kFailToShow;
  if (mode != "fill") Log::Warning("The ad mode \"{}\" is none of fill, no_fill and fail_to_show", mode);
  return TestAdMode::kFill;
}

TestAdScreen& TestAdScreen::Open(std::string_view template_path) {
  return *Instantiate(Template(template_path), {.parent = &OverlayCanvas()})->Get<TestAdScreen>();
}

void TestAdScreen::Close() {
  // A second close, say by the back key after the button, must not report again.
  if (IsDestroyed()) return;
  object().Destroy();
  if (on_closed) on_closed(IsOver());
}

void TestAdScreen::Click() {
  if (on_click) on_click();
}

void TestAdScreen::OnUpdate() {
  // A still ad is over from the start, so it never divides by its length of 0 or touches the
  // video's parts.
  if (IsOver()) return;
  played_seconds_ += Time::Delta();
  progress->SetValue(played_seconds_ / video_seconds);
  while_playing->SetActive(!IsOver());
  when_over->SetActive(IsOver());
}

}  // namespace orbly
