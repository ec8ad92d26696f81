#pragma once

#include <map>
#include <string>

#include "model/level_mode.h"
#include "platform/render/label.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The picture of the level's target.
class target final : public Component {
 public:
  /// The timed and the pressure level have none.
  std::map<GameType, Ref<SceneObject>> icons;

  /// Shows the icon of the game type.
  void changgeAcivae();
};

/// The target counter, such as "03/15".
class numChanged final : public Component {
 public:
  explicit numChanged(Label& label) : score_text(label) {}

  /// A half that would need three digits keeps what it showed.
  void ChangeNumLabel();
  void setImageVisible(bool var);

  void OnStart() override;

 private:
  Ref<Label> score_text;
  std::string num_string1 = "00";
  std::string num_string2 = "00";
};

/// Shows the clock in a timed level, nothing in a pressure level or where no level could be loaded, and the
/// target with its counter in all others.
class ModelShow final : public Component {
 public:
  ModelShow(SceneObject& clock, SceneObject& counter) : time_gameobj(clock), other_gamobj(counter) {}

  void changeModel();

  void OnStart() override;

 private:
  Ref<SceneObject> time_gameobj;
  Ref<SceneObject> other_gamobj;
};

/// On the flash with which the clock arrives.
class ModelTime final : public Component {
 public:
  void TweenScalcomplete() { object().SetActive(false); }
};

}  // namespace orbly
