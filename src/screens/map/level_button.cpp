/*
 * Draws the level buttons of a map and turns a tap on one into an open play panel. Each button
 * reads its level from its object's name, takes stars and reachability from GameDataManager, and
 * borrows materials and panels from the one live MapBubbtonTextureChange. SetLevelChange must be
 * called again after a win, because a button does not watch the data itself.
 */
#include "screens/map/level_button.h"

#include <charconv>
#include <cmath>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/levels.h"
#include "platform/input/input.h"
#include "platform/ui/transition.h"
#include "platform/ui/widget.h"
#include "screens/map/play_panel.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

/// A press and release closer than this, in pixels along both axes, are a tap.
constexpr float kTapPixels = 5;

int HighestWon() {
  return GameDataManager::Instance()->getLevelNumber();
}

void SetShownIf(const Ref<SceneObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

}  // namespace

void MapBubbtonTextureChange::OnCreate() {
  instance_ = this;
}

void MapBubbtonTextureChange::OnDestroy() {
  // A successor may already have registered itself; only the component that is still current
  // clears the pointer.
  if (instance_ == this) instance_ = nullptr;
}

void butttonAnimation::OnStart() {
  const std::string& name = object().name;
  // Reads the leading digits, so "12" gives 12; a name that does not start with a number leaves 0.
  std::from_chars(name.data(), name.data() + name.size(), ButtonNumber_);
  // The first button to start selects the level after the highest win; the flag keeps the others
  // from doing it again.
  if (Commondata.button_is_first_loading) {
    Commondata.level_number = HighestWon() + 1;
    Commondata.button_is_first_loading = false;
  }
  SetLevelChange();
}

void butttonAnimation::SetLevelChange() {
  nextLevel = HighestWon() + 1;
  Refresh();
}

void butttonAnimation::Refresh() {
  star = GameDataManager::Instance()->getLevelStar(ButtonNumber_);
  // One star lights the middle mark, two light the outer pair, three light all, and any other
  // value lights none.
  SetShownIf(star01, star == 3 || star == 2);
  SetShownIf(star02, star == 3 || star == 1);
  SetShownIf(star03, star == 3 || star == 2);
  const MapBubbtonTextureChange* shared = MapBubbtonTextureChange::Instance();
  if (ButtonMeshRender && shared && !ButtonMeshRender->materials.empty()) {
    // With level 4 as the highest win, nextLevel is 5: button 5 gets the reachable look and button
    // 6 the locked one.
    ButtonMeshRender->materials[0] = shared->buttonsTexture[ButtonNumber_ > nextLevel ? 1 : 0];
  }
}

void butttonAnimation::OnPress() {
  SetPoint = Input::Get().PointerPosition();
}

void butttonAnimation::OnRelease() {
  if (Commondata.UI_panel_show || IsPointerOverWidget()) return;
  const Vec2 moved = Input::Get().PointerPosition() - SetPoint;
  if (std::abs(moved.x) < kTapPixels && std::abs(moved.y) < kTapPixels) ButtonSendMessage();
}

void butttonAnimation::ButtonSendMessage() {
  AudioManager& audio = *AudioManager::Instance();
  audio.PlaySound(btn_click);
  // Asks for the highest win afresh instead of using nextLevel, which is only as recent as the
  // last redraw.
  if (Commondata.UI_panel_show || ButtonNumber_ > HighestWon() + 1) return;
  audio.PlaySound(dialog_show);
  MapBubbtonTextureChange* shared = MapBubbtonTextureChange::Instance();
  if (!shared) return;
  if (GameDataManager::Instance()->getHeartNumber() < 1) {
    if (shared->noEnoughHeart) Show(*shared->noEnoughHeart);
    return;
  }
  Commondata.game_is_pause = false;
  Commondata.level_number = ButtonNumber_;
  levelTarget = static_cast<int>(Levels::loadLevelTarget(ButtonNumber_));
  Commondata.UI_panel_show = true;
  shared->playStarEffectCon->setTargetType(levelTarget);
  if (shared->planbg) Show(*shared->planbg);
  Show(shared->playStarEffectCon->object());
}

}  // namespace orbly
