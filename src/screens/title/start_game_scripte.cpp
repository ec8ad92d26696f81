/*
 * Runs the title's buttons, its two popups and the music and sound switches. OnStart prepares the
 * screen; after that the button handlers drive everything, while OnUpdate watches the back key.
 * Commondata.UI_panel_show is the lock they share: opening a popup sets it, closing one clears it,
 * and the start, exit, more-games and sharing buttons do nothing while it is set. The more-games
 * popup closes in two steps, MorePanelClose and a delayed HideMorePlane, and the lock holds until
 * the second.
 */
#include "screens/title/start_game_scripte.h"

#include <charconv>

#include <fmt/core.h>

#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/base/settings.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "platform/ui/transition.h"
#include "screens/share.h"
#include "screens/switches.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

constexpr int kTitleFrameRate = 45;
// Delay between MorePanelClose and HideMorePlane. A value shorter than the "PopupClose" clip would
// cut the animation off.
constexpr float kMorePanelClosing = 0.5f;

}  // namespace

void StartGameScripte::OnStart() {
  Engine::Get().target_frame_rate = kTitleFrameRate;
  Os::Get().KeepScreenAwake(true);
  // Comes before PlayMusic, which reads Commondata.game_music to decide whether to play.
  LoadSwitches();
  AudioManager::Instance()->PlayMusic(uibgclip);
  // Other screens use this lock too. If it were still set here, StartButton would return at once.
  Commondata.UI_panel_show = false;
  ReleaseUnusedResources();
  ShowSwitches();
}

void StartGameScripte::OnUpdate() {
  // A held key is seen in frame after frame, so the IsActive test keeps the panel from being shown
  // again each time.
  if (Input::Get().BackHeld() && !panel_exit->IsActive()) ShowExitPanel();
}

void StartGameScripte::ExitButton() {
  if (Commondata.UI_panel_show) return;
  Click();
  ShowExitPanel();
}

void StartGameScripte::ShowExitPanel() {
  Commondata.UI_panel_show = true;
  Show(*panel_exit);
  Show(*panel_BG);
}

void StartGameScripte::Click() const {
  AudioManager::Instance()->PlaySound(btn_click);
}

void StartGameScripte::ShowSwitches() {
  ShowSwitch(*MusicSp, Commondata.game_music, MusicSprites);
  ShowSwitch(*SoundSp, Commondata.game_sound, SoundSprites);
}

void StartGameScripte::StartButton() {
  if (Commondata.UI_panel_show) return;
  Click();
  ReleaseUnusedResources();
  LoadScene(ChapterAfter(GameDataManager::Instance()->getLevelNumber()).scene);
}

void StartGameScripte::GameExit() {
  Click();
  Engine::Get().Quit();
}

void StartGameScripte::ExitPanelClose() {
  Commondata.UI_panel_show = false;
  Click();
  Hide(*panel_exit);
  Hide(*panel_BG);
}

void StartGameScripte::GameMore() {
  if (Commondata.UI_panel_show) return;
  Click();
  Commondata.UI_panel_show = true;
  Show(*panel_more);
  Show(*panel_BG);
}

void StartGameScripte::MorePanelClose() {
  PlaneMore_Ani->Play("PopupClose");
  Click();
  Hide(*panel_BG);
  if (panel_more_shield) panel_more_shield->SetActive(true);
  // Closing again within the delay restarts it, so one HideMorePlane is pending at a time.
  hide_more_.Cancel();
  hide_more_ = After(kMorePanelClosing, [this] { HideMorePlane(); });
}

void StartGameScripte::HideMorePlane() {
  Commondata.UI_panel_show = false;
  panel_more->SetActive(false);
  if (panel_more_shield) panel_more_shield->SetActive(false);
}

void StartGameScripte::MorePanelCloseIOS() {
  Click();
  Commondata.UI_panel_show = false;
}

std::string StartGameScripte::MoreGameUrl(int index) {
  if (index < 0 || index >= kMoreGames) return {};
  // Setting names count from 1: index 0 reads "links.more_game_1" and index 8 reads
  // "links.more_game_9".
  return Settings::Get().Text(fmt::format("links.more_game_{}", index + 1));
}

void StartGameScripte::MoreOpenGameUrl(const std::string& tag) {
  // from_chars leaves the -1 in place when the tag does not begin with a number, and MoreGameUrl
  // answers -1 with an empty link.
  int index = -1;
  std::from_chars(tag.data(), tag.data() + tag.size(), index);
  const std::string url = MoreGameUrl(index);
  if (!url.empty()) Os::Get().OpenUrl(url);
}

void StartGameScripte::GoogleAddBtnClicked() {
  if (Commondata.UI_panel_show) return;
  Share("Share", "I found a Cool Bubble Game,the link is " + Commondata.googleShareUrl() +
                     "!!! Wish play with you.Come join me!");
}

void StartGameScripte::RateUs() {
  const std::string url = Commondata.googleShareUrl();
  if (url.empty()) return;
  Os::Get().OpenUrl(url);
  Prefs::Get().SetInt("rate", 1);
}

void StartGameScripte::ToggleMusic() {
  Click();
  ToggleMusicSwitch([this] { AudioManager::Instance()->PlayMusic(uibgclip); });
  ShowSwitches();
}

void StartGameScripte::ToggleSound() {
  Click();
  ToggleSoundSwitch();
  ShowSwitches();
}

}  // namespace orbly
