/*
 * Runs an object's fade and optional pop, with leaving_ telling an object on its way out from one
 * that is shown. Show and Hide work with or without a Transition.
 */
#include "platform/ui/transition.h"

namespace orbly {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kPopSeconds = 0.32f;
constexpr float kSmallScale = 0.7f;

}  // namespace

void Transition::Enter() {
  Stop();
  fade_ = FadeTo(object(), 1, kFadeSeconds);
  if (style_ == Style::kPop) scale_ = ScaleTo(object(), Vec3(1), kPopSeconds).SetEase(Ease::kOutBack);
}

void Transition::Leave() {
  if (leaving_) return;
  Stop();
  // Set after Stop, which clears it. It stays true once the object is inactive, until the next
  // Enter.
  leaving_ = true;
  if (style_ == Style::kPop)
    scale_ = ScaleTo(object(), Vec3(kSmallScale), kFadeSeconds).SetEase(Ease::kInBack);
  fade_ = FadeTo(object(), 0, kFadeSeconds).SetEase(Ease::kInQuad).OwnedBy(*this).OnComplete([this] {
    object().SetActive(false);
  });
}

void Transition::OnEnable() {
  // Start from the hidden look, since Enter eases from wherever the object stands.
  object().opacity = 0;
  if (style_ == Style::kPop) object().SetLocalScale(kSmallScale);
  Enter();
}

void Transition::Stop() {
  leaving_ = false;
  fade_.Kill();
  scale_.Kill();
}

void Show(SceneObject& object) {
  auto* transition = object.Get<Transition>();
  // An object still fading out is active already, so it is turned back from its present opacity.
  if (transition && transition->IsLeaving()) transition->Enter();
  object.SetActive(true);
}

void Hide(SceneObject& object) {
  auto* transition = object.Get<Transition>();
  if (transition && transition->IsRunning()) {
    transition->Leave();
  } else {
    object.SetActive(false);
  }
}

bool IsShown(const SceneObject& object) {
  const auto* transition = object.Get<Transition>();
  return object.IsActive() && !(transition && transition->IsLeaving());
}

}  // namespace orbly
