#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/base/ref.h"
#include "platform/render/label.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace orbly {

/// The play panel of a map: the level's number, its stars and a picture of its goal.
class playStarEffect final : public Component {
 public:
  Ref<SceneObject> winStarLeft, winStarMiddle, winStarRight;
  Ref<SceneObject> panelBg;  ///< The dim background, closed with the panel.
  Ref<Label> stageNum;       ///< The level's number, after `stage_prefix`.
  std::string stage_prefix = "Level ";
  AudioClip btn_click;
  AudioClip dialog_show;
  Vec3 positionSet{0, 40, 0};  ///< Where the goal's picture sits.

  /// Shows the picture of game type `type` ("PanelPlay/Type" and its number); none for a type without one.
  void setTargetType(int type);
  /// Shows `Commondata.level_number` and its stars.
  void SetStarState();
  /// The close button.
  void buttonplayclose();
  void ClosePlayPanel();

  /// The goal's picture, or null.
  SceneObject* TempType() const { return TempType_; }

  void OnEnable() override { SetStarState(); }

 private:
  Ref<SceneObject> TempType_;
  int winStarNum = 0;
};

/// The heart that flies from the play panel's button into the level.
class tweenpath final : public Component {
 public:
  Ref<PathTween> myTween;           ///< The flight, on the flying heart.
  Ref<SceneObject> buttonheartobj;  ///< Shown where the heart lands.
  AudioClip btn_click;

  /// The play button: the heart takes off.
  void startMove();
  /// The flight is over: the banners go and the level loads a moment later.
  void completeHeart();
  void showNext();
};

}  // namespace orbly
