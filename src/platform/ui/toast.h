#pragma once

#include <string>

#include "platform/render/label.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// A short notice that comes and goes by itself and takes no touch.
class Toast final : public Component {
 public:
  /// `bubble` is a hidden child that holds `label`.
  Toast(SceneObject& bubble, Label& label) : bubble_(bubble), label_(label) {}

  /// Shows `text` on the scene's toast, if it has one.
  static void Say(std::string text);

 private:
  Ref<SceneObject> bubble_;
  Ref<Label> label_;
};

}  // namespace orbly
