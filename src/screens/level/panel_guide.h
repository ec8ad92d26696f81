#pragma once

#include <optional>

#include "platform/animation/animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace orbly {

class BubbleManager;

/// How a tutorial panel dresses its frame.
enum class GuideImages {
  kKeep,   ///< As the panel starts: `ImageTwo` shown, `ImageThree` hidden.
  kTwo,    ///< `ImageTwo` shown, `ImageThree` hidden.
  kThree,  ///< `ImageTwo` hidden, `ImageThree` shown.
};

/// A level that opens a tutorial the first time it is played.
struct GuideLevel {
  int level;
  int panel;  ///< The first panel; a second one follows on four levels.
  GuideImages images;
};

/// The levels with a tutorial, by level number.
std::optional<GuideLevel> GuideOf(int level);
/// The panel that follows the first one on `level`, or 0.
int SecondGuidePanel(int level);

/// Shows a level's tutorial panels one after the other, and on level 5 the gift of three colour boosters.
/// Each panel is the template "PanelGuide/Panel_<n>"; it is marked as shown as soon as it opens.
class PanelGuide final : public Component {
 public:
  static constexpr int kPanels = 35;
  static constexpr int kGiftLevel = 5;

  Ref<SceneObject> ImageTwo;  ///< The two alternative decorations of the frame.
  Ref<SceneObject> ImageThree;
  Ref<SceneObject> planeGuideBack;  ///< The dim backgrounds.
  Ref<SceneObject> planeGuideBackStart;
  Ref<SceneObject> panleGive;  ///< The gift of level 5,
  Ref<SceneObject> colorBall;  ///< and its child "GuideImage" that flies into the launcher.
  Ref<Animation> aniClick;     ///< Plays "GameSceneTarger" to show a panel, "GameSceneTarger1" to confirm it.
  Ref<SceneObject> TempType;   ///< The panel now shown.
  int LevelSet = 0;            ///< The level's file number.
  AudioClip dialog_show;
  AudioClip button_click;

  /// The template of panel `panel`.
  static std::string PanelPath(int panel);

  /// Marks the level's first panel as shown and shows it.
  void initPanelData();
  /// The panel's confirm button.
  void ClickTheYes();
  /// The end of the confirm animation: the next panel, the gift, or the end.
  void Test();
  /// The gift has landed in the launcher.
  void complete();
  void playSound() const;

  void OnStart() override;

 private:
  BubbleManager& manager() const;
  void ShowPanel(int panel);
  /// Shows the second panel, unless it was shown before; false when it was.
  bool ShowSecondPanel(int panel);
  void ClosePanel();
  void GiveGift();

  bool isFirst = true;  ///< Each guards the second step of a sequence.
  bool isFirstThird = true;
  bool forth = true;
};

/// The finger that points at the launcher at the end of level 1's tutorial. The level's next touch hides it,
/// once the pointer has been over the touch zone.
class guideAncion final : public Component {
 public:
  Ref<Camera> ui_camera;

  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<SceneObject> fingerTouch;  ///< The child "Sprite".
  float dl = 0;                  ///< Since the last pulse.
  bool isSmall = false;
};

/// An animation event: hides its own object when the picture on it is shown.
class EndAnimationAction final : public Component {
 public:
  void closeAnimationPanel();
};

}  // namespace orbly
