/*
 * Moves the map's view from level button to level button and on into neighbouring chapters.
 * OnStart() places it at the current level, then NewLevelMove() handles a win brought back from
 * play. After that OnUpdate() turns each vertical swipe into one step, carried out over several
 * frames by Step(). `ChangeState_` is set for that time and keeps new swipes out.
 */
#include "screens/map/camera_move.h"

#include <algorithm>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/scene_names.h"
#include "platform/input/input.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "platform/ui/widget.h"
#include "play/bubble_manager.h"
#include "screens/map/dogpath.h"

namespace orbly {
namespace {

/// A swipe must carry the finger further than this, in pixels, up or down.
constexpr float kSwipePixels = 2;
/// After a panel or widget was under the pointer, swipes wait this long.
constexpr float kPanelHoldOff = 0.2f;
/// How long after the map starts a first win is committed.
constexpr float kCommitDelay = 0.6f;

}  // namespace

// Gives the level's place in the chapter, counted from 1 and held within it. In a chapter of
// levels 11 to 20, level 13 gives 13 - 10 = 3 and level 25 gives 10. Level 8 gives 1 and also sets
// `newLoad`, which keeps NewLevelMove() from stepping on.
int CameraMove::GetCurrentLevelPoint() {
  const int level = Commondata.level_number;
  const int offset = chapter->first_level - 1;
  int point = 1;
  if (level < chapter->first_level) {
    newLoad = true;
  } else if (level < chapter->last_level) {
    point = level - offset;
  } else {
    point = chapter->last_level - offset;
  }
  return CurrentLevelPoint = point;
}

void CameraMove::OnStart() {
  PanelUIShow = ChangeState_ = newLoad = false;
  CurrentWayPoint_ = 0;
  if (Commondata.button_is_first_loading) {
    // The first map after launch starts from saved progress, at the level after the stored number.
    Commondata.level_number = GameDataManager::Instance()->getLevelNumber() + 1;
    Commondata.button_is_first_loading = false;
  }
  const int point = GetCurrentLevelPoint();
  CurrentLevelPoint = std::max(point, 1);
  // Points count from 1 and `ButtonTrans` from 0, so point 3 is button 2.
  CurrentWayPoint_ = point < 2 ? 0 : point - 1;
  if (Commondata.IsCompleteLevel) {
    // Cleared as it is used, or the next map would celebrate again.
    Commondata.IsCompleteLevel = false;
    if (pathMoveSet) pathMoveSet->CompleteLevel();
  }
  if (CurrentWayPoint_ < static_cast<int>(ButtonTrans.size())) {
    const SceneObject& button = *ButtonTrans[CurrentWayPoint_];
    MoveTrans->SetPosition(button.Position());
    MoveTrans->SetRotation(ViewRotationAt(button));
  }
  NewLevelMove();
}

void CameraMove::NewLevelMove() {
  if (!Commondata.dogcan_move) {
    // Nothing waits for this map, but a first win that a closed game or the last level left behind is owed.
    if (pathMoveSet) pathMoveSet->CommitOwed();
    return;
  }
  // Commits the win after a delay, independently of the view's step below.
  After(kCommitDelay, [this] { SetMovePathEnd(); });
  Commondata.dogcan_move = false;
  if (!newLoad && (CurrentWayPoint_ == 0 || CurrentWayPoint_ == GetCurrentLevelPoint() - 1))
    MapCameraForward();
}

void CameraMove::SetMovePathEnd() {
  if (pathMoveSet) pathMoveSet->complete();
}

void CameraMove::MapCameraForward() {
  const int from = CurrentWayPoint_++;
  // Past the chapter's last button the next map loads. Chapter numbers start at 1 and `kChapters`
  // at 0, so `kChapters[chapter->number]` is already the following chapter; the final chapter has
  // none and shows the completion instead.
  if (from == chapter->LevelCount() - 1) {
    if (chapter->number < static_cast<int>(kChapters.size())) {
      HideBanners();
      LoadScene(kChapters[chapter->number].scene);
    } else if (MapMenu* menu = FindComponent<MapMenu>()) {
      menu->ShowCompleteLevel();
    } else if (pathMoveSet) {
      pathMoveSet->CompleteLevel();
    }
    return;
  }
  if (from + 1 < static_cast<int>(ButtonTrans.size())) {
    StepTo(from + 1);
  } else {
    // With fewer buttons than levels, the index stays on the last button.
    CurrentWayPoint_ = static_cast<int>(ButtonTrans.size()) - 1;
  }
}

// Mirror of MapCameraForward(): from the first button of chapter 3 it loads `kChapters[1]`, which
// is chapter 2.
void CameraMove::MapCamersBackward() {
  const int from = CurrentWayPoint_--;
  if (from == 0) {
    HideBanners();
    // The map before the first one is the title.
    LoadScene(chapter->number == 1 ? kTitleScene : kChapters[chapter->number - 2].scene);
  } else if (from - 1 < static_cast<int>(ButtonTrans.size())) {
    StepTo(from - 1);
  }
}

void CameraMove::StepTo(int index) {
  // Raised before the routine starts, so no swipe can begin a second step; Step() lowers it at its
  // end.
  ChangeState_ = true;
  Run(Step(ButtonTrans[index], ViewRotationAt(*ButtonTrans[index])));
}

Routine CameraMove::Step(Ref<SceneObject> target, Quat rotation) {
  const Vec3 start = MoveTrans->Position();
  const Quat start_rotation = MoveTrans->Rotation();
  for (float elapsed = 0; elapsed < Duration; elapsed += Time::Delta()) {
    const float t = std::clamp(elapsed / Duration, 0.f, 1.f);
    MoveTrans->SetPosition(start + (target->Position() - start) * t);
    MoveTrans->SetRotation(Blend(start_rotation, rotation, t));
    co_await NextFrame();
  }
  // The loop ends before `t` reaches 1, so the exact pose is set here. A `Duration` of zero skips
  // the loop and jumps straight to it.
  MoveTrans->SetRotation(rotation);
  MoveTrans->SetPosition(target->Position());
  ChangeState_ = false;
}

Quat CameraMove::ViewRotationAt(const SceneObject& button) const {
  const Vec3 angles = ToEuler(button.Rotation());
  // Turns the button's own heading by `RotateValue` and keeps its other two angles.
  return FromEuler({angles.x, angles.y + RotateValue, angles.z});
}

void CameraMove::HideBanners() {
  if (MapMenu* menu = FindComponent<MapMenu>()) {
    menu->DestroyAdsView();
  } else {
    BubbleManager::DestroyAdsView();
  }
}

void CameraMove::OnUpdate() {
  if (ChangeState_ || IsPointerOverWidget()) {
    // Forgetting the press here means that a touch which met a widget or a running step cannot end
    // as a swipe.
    touch_began_on_map_ = false;
    return;
  }
  if (Commondata.UI_panel_show) {
    touch_began_on_map_ = false;
    PanelUIShow = true;
    // Reset on each frame the panel is up, so the hold-off counts from its closing and the tap
    // that closed it does not move the map.
    ShowTime = 0;
    return;
  }
  if (PanelUIShow) {
    touch_began_on_map_ = false;
    ShowTime += Time::Delta();
    if (ShowTime > kPanelHoldOff) {
      PanelUIShow = false;
      ShowTime = 0;
    }
    return;
  }
  const Input& input = Input::Get();
  if (input.PointerPressed()) {
    SetVec = input.PointerPosition();
    touch_began_on_map_ = true;
  }
  if (!input.PointerReleased() || !touch_began_on_map_) return;
  touch_began_on_map_ = false;
  // A press at y = 300 released at 280 gives -20 and steps forward; released at 320 it steps back.
  // A change of 2 pixels or less counts as a tap and moves nothing.
  const float dy = input.PointerPosition().y - SetVec.y;
  if (dy < -kSwipePixels) {
    MapCameraForward();
  } else if (dy > kSwipePixels) {
    MapCamersBackward();
  }
}

}  // namespace orbly
