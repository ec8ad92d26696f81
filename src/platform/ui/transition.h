#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace orbly {

/// Eases its object in whenever that becomes active, and out again on `Hide`.
class Transition final : public Component {
 public:
  enum class Style {
    kFade,
    kPop,  ///< Also grows to its full size with an overshoot.
  };

  explicit Transition(Style style) : style_(style) {}

  bool IsLeaving() const { return leaving_; }
  void Enter();
  /// Deactivates the object once it has eased out.
  void Leave();

  void OnEnable() override;

 private:
  void Stop();

  Style style_;
  bool leaving_ = false;
  Tween fade_;
  Tween scale_;
};

/// Activates `object`, or turns it back if it is leaving.
void Show(SceneObject& object);
/// Deactivates `object`, after its Transition if it has one. Its widgets take no touch from now on.
void Hide(SceneObject& object);
inline void SetShown(SceneObject& object, bool shown) {
  shown ? Show(object) : Hide(object);
}
/// Active and not leaving.
bool IsShown(const SceneObject& object);

}  // namespace orbly
