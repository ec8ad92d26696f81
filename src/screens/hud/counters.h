#pragma once

#include <string>

#include "platform/render/label.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// Writes a booster's count into its object's label: the colour booster's on "Image_clour", the clean
/// booster's on "Image_clean".
class Propsscript final : public Component {
 public:
  void ChangeTextnum();

  void OnStart() override;
};

/// Writes the level's number, after `prefix`, each time its object is shown.
class ShowLevel final : public Component {
 public:
  explicit ShowLevel(Label& label, std::string prefix = {}) : stageNum(label), prefix_(std::move(prefix)) {}

  void OnEnable() override;

 private:
  Ref<Label> stageNum;
  std::string prefix_;
};

/// Writes the frame rate into its object's label, twice a second.
class ShowFPS final : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  double f_LastInterval = 0;
  int i_Frames = 0;
};

}  // namespace orbly
