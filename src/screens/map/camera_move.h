#pragma once

#include <vector>

#include "model/chapters.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace orbly {

class Dogpath;

/// What the level map asks of the map screen around it. The view looks for a component that implements it.
class MapMenu {
 public:
  /// Hides the banners.
  virtual void DestroyAdsView() = 0;
  /// Opens the panel for a player who has finished the last level.
  virtual void ShowCompleteLevel() = 0;

 protected:
  ~MapMenu() = default;
};

/// The stepping view of a chapter map: it stands at one level button at a time, and a swipe steps it to the
/// next or the previous one, or over the chapter's edge to the neighbouring map.
class CameraMove final : public Component {
 public:
  std::vector<Ref<SceneObject>> ButtonTrans;  ///< The chapter's level buttons, in level order.
  Ref<SceneObject> MoveTrans;                 ///< The moving view.
  Ref<Dogpath> pathMoveSet;                   ///< The avatar.
  const Chapter* chapter = &kChapters[0];
  float Duration = 0.5f;    ///< Seconds of one step.
  float RotateValue = -90;  ///< Added to a button's turn about the upright to give the view's.

  /// Where the current level lies in this chapter, from 1; 1 for a level before it.
  int GetCurrentLevelPoint();
  /// Steps one button on, or past the last one to the next chapter or the completion panel.
  void MapCameraForward();
  /// Steps one button back, or before the first one to the previous chapter or the title.
  void MapCamersBackward();
  /// The result commit of a first win.
  void SetMovePathEnd();

  int CurrentWayPoint() const { return CurrentWayPoint_; }
  /// A step is running.
  bool ChangeState() const { return ChangeState_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void NewLevelMove();
  void StepTo(int index);
  Routine Step(Ref<SceneObject> target, Quat rotation);
  Quat ViewRotationAt(const SceneObject& button) const;
  static void HideBanners();

  Vec2 SetVec{0};  ///< Where the current touch began.
  /// The current touch came down on the map itself, not on a widget, a panel or an advertisement.
  bool touch_began_on_map_ = false;
  int CurrentWayPoint_ = 0;
  int CurrentLevelPoint = 1;
  bool PanelUIShow = false;  ///< A widget or panel was under the pointer a moment ago.
  float ShowTime = 0;        ///< Seconds since it left.
  bool ChangeState_ = false;
  bool newLoad = false;  ///< The current level lies before this chapter.
};

}  // namespace orbly
