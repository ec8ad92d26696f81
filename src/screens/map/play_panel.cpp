#include "screens/map/play_panel.h"

#include <fmt/core.h>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/level_mode.h"
#include "platform/scene/resources.h"
#include "platform/ui/transition.h"
#include "play/bubble_manager.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

/// How long the landed heart shows before the level loads.
constexpr float kLandedSeconds = 0.8f;

bool HasPreview(int type) {
  switch (static_cast<GameType>(type)) {
    case GameType::kTimed:
    case GameType::kTopClearing:
    case GameType::kRescue:
    case GameType::kRotatingMonster:
    case GameType::kMonsterDrop:
    case GameType::kPressure:
    case GameType::kEnergyCore:
    case GameType::kTigerDrop:
    case GameType::kDragonDrop:
      return true;
    case GameType::kNone:
      break;
  }
  return false;
}

}  // namespace

void playStarEffect::setTargetType(int type) {
  if (TempType_) TempType_->Destroy();
  TempType_ = nullptr;
  if (!HasPreview(type)) return;
  SceneObject* preview = Instantiate(Template(fmt::format("PanelPlay/Type{}", type)), {.parent = &object()});
  if (!preview) return;
  preview->SetLocalScale(1);
  preview->SetLocalPosition(positionSet);
  TempType_ = preview;
}

void playStarEffect::SetStarState() {
  if (stageNum) stageNum->text = fmt::format("{}{}", stage_prefix, Commondata.level_number);
  winStarNum = GameDataManager::Instance()->getLevelStar(Commondata.level_number);
  const Ref<SceneObject>* stars[] = {&winStarLeft, &winStarMiddle, &winStarRight};
  for (int i = 0; i < 3; ++i) {
    if (*stars[i]) (*stars[i])->SetActive(i < winStarNum);
  }
}

void playStarEffect::buttonplayclose() {
  AudioManager& audio = *AudioManager::Instance();
  audio.PlaySound(btn_click);
  audio.PlaySound(dialog_show);
  if (panelBg) Hide(*panelBg);
  ClosePlayPanel();
  Commondata.UI_panel_show = false;
}

void playStarEffect::ClosePlayPanel() {
  if (TempType_) TempType_->Destroy();
  TempType_ = nullptr;
  Hide(object());
}

void tweenpath::startMove() {
  AudioManager::Instance()->PlaySound(btn_click);
  SceneObject& heart = myTween->object();
  heart.SetActive(true);
  // The path is set in the panel's space, but the top bar keeps to the top edge of the screen, however tall
  // it is, and the panel may still be popping up: the flight is laid out in the world, to end on the heart
  // that it lands on.
  PathTween& flight = *myTween;
  if (flight.options.local && heart.parent()) {
    for (Vec3& point : flight.waypoints) point = heart.parent()->ToWorld(point);
    flight.options.local = false;
  }
  if (buttonheartobj && !flight.waypoints.empty()) {
    const Vec3 landing = buttonheartobj->Position();
    flight.waypoints.back() = {landing.x, landing.y, flight.waypoints.back().z};
  }
  myTween->on_complete = [this] { completeHeart(); };
  myTween->Play();
}

void tweenpath::completeHeart() {
  Commondata.UI_panel_show = false;
  if (buttonheartobj) buttonheartobj->SetActive(true);
  myTween->object().SetActive(false);
  BubbleManager::DestroyAdsView();
  After(kLandedSeconds, [this] { showNext(); });
}

void tweenpath::showNext() {
  if (myTween) myTween->object().Destroy();
  ReleaseUnusedResources();
  LoadScene("MainPlayScene");
}

}  // namespace orbly
