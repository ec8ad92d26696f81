/*
 * Handles the panels of the play scene: button handlers open, swap and close them, and the level
 * controller calls in for the intro, win, lose and offer panels. A pause sets the shared
 * `Commondata.game_is_pause`; closing a panel through Resume() only starts a countdown, and
 * OnUpdate() clears the flag when it has run out. Restarts have the BubbleManager load the level
 * again, while the ways to the map end in LoadMenuScene(), directly or once an interstitial has
 * closed.
 */
#include "screens/level/main_layer_manager.h"

#include <fmt/core.h>

#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/base/settings.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "platform/storage/prefs.h"
#include "platform/ui/transition.h"
#include "play/bubble_manager.h"
#include "screens/share.h"
#include "screens/switches.h"
#include "services/audio_manager.h"
#include "services/mobile_ads_manager.h"

namespace orbly {
namespace {

constexpr float kResumeDelay = 0.3f;
// Seconds from the scene's start until the swap button and the booster bar may appear.
constexpr float kRevealDelay = 2;
constexpr int kFirstLevelWithBoosters = 5;

// Looked up anew on each call and dereferenced unchecked, so the scene must hold a BubbleManager
// whenever a caller runs.
BubbleManager& bullemanage() {
  return *BubbleManager::Find();
}

}  // namespace

void MainLayerManager::OnStart() {
  // These flags outlive the scene, so values left from the map or an earlier level must be cleared
  // here.
  Commondata.isNext = Commondata.IsCompleteLevel = Commondata.UI_panel_show = false;
  ShowSwitches();
  // ShowLevelTarget() may run before this and then shows the pause button alone; the call here
  // adds the buttons it held back.
  After(kRevealDelay, [this] {
    buttons_revealed_ = true;
    ShowPlayButtons();
    ReleaseUnusedResources();
  });
}

void MainLayerManager::OnUpdate() {
  if (bgein_time) CountDownToResume();
  if (Input::Get().BackHeld() && MayPause()) {
    // Set before the next frame asks again: BackHeld() stays true while the key is down, and
    // MayPause() then refuses, so the quit panel opens once.
    Commondata.game_is_pause = true;
    OpenQuitPanel();
  }
}

// Adds up frame times until the delay is reached: at 0.125 s a frame the sums are 0.125, 0.25 and
// 0.375, so play resumes on the third frame. `time_add` goes back to zero for the next pause.
void MainLayerManager::CountDownToResume() {
  time_add += Time::Delta();
  if (time_add < kResumeDelay) return;
  bgein_time = false;
  time_add = 0;
  Commondata.game_is_pause = false;
  BubbleManager::DestroyAdsView();
}

bool MainLayerManager::MayPause() {
  // The pause flag stays set until CountDownToResume() clears it, so no new pause can begin in the
  // short delay after a panel has closed.
  if (Commondata.game_is_pause || Commondata.game_is_end) return false;
  // A decided level is on its way to a panel of its own, which nothing may be stacked on.
  const BubbleManager& level = bullemanage();
  return !level.isGuide && !level.isFingerTouch && !level.iswinorlose();
}

void MainLayerManager::Click() const {
  AudioManager::Instance()->PlaySound(btn_click);
}

void MainLayerManager::Open(SceneObject& panel) {
  Show(*planbg);
  Show(panel);
}

// The background is shared by the panels. A handler that swaps one panel for another therefore
// uses Hide() on the old one, which leaves the background up.
void MainLayerManager::Close(SceneObject& panel) {
  Hide(*planbg);
  Hide(panel);
}

void MainLayerManager::ShowPlayButtons() {
  Show(*PauseButton);
  if (!buttons_revealed_) return;
  // Level 4 gets the swap button without the booster bar, level 5 gets both.
  SetShown(*Exchange, Commondata.level_number > 0);
  SetShown(*DaoJU, Commondata.level_number >= kFirstLevelWithBoosters);
}

// --- Pause and settings

void MainLayerManager::gamepause() {
  if (!MayPause()) return;
  BubbleManager::showAds();
  Commondata.game_is_pause = true;
  Open(*planpause);
  Click();
  AudioManager::Instance()->PauseMusic();
}

// Comes from the pause panel, so the pause flag is already set; the back key has to set it itself
// before opening the same panel.
void MainLayerManager::gameexit() {
  Click();
  Hide(*planpause);
  OpenQuitPanel();
}

void MainLayerManager::OpenQuitPanel() {
  const bool heart_spent = bullemanage().costCoin();
  quit_prompt->SetActive(heart_spent);
  quit_prompt2->SetActive(!heart_spent);
  Open(*planquit);
}

void MainLayerManager::gameset() {
  Click();
  Hide(*planpause);
  // Show() is enough, as the pause panel's background is still up.
  Show(*planset);
}

void MainLayerManager::gamepausecontinue() {
  ContinueFrom(*planpause);
}

void MainLayerManager::gameexitcontinue() {
  ContinueFrom(*planquit);
}

void MainLayerManager::gamesetcontinue() {
  ContinueFrom(*planset);
}

// Counterpart of gamepause(): the panel goes at once, but the level stays paused until the
// countdown ends.
void MainLayerManager::ContinueFrom(SceneObject& panel) {
  Resume();
  Close(panel);
  Click();
  AudioManager::Instance()->UnpauseMusic();
}

void MainLayerManager::ToggleMusic() {
  Click();
  ToggleMusicSwitch([] { bullemanage().playBgAndMusic(); });
  ShowSwitches();
}

void MainLayerManager::ToggleSound() {
  Click();
  ToggleSoundSwitch();
  ShowSwitches();
}

void MainLayerManager::ShowSwitches() {
  ShowSwitch(*MusicButton, Commondata.game_music, music_image);
  ShowSwitch(*SoundButton, Commondata.game_sound, sound_image);
}

// --- Restarts

void MainLayerManager::Restart(SceneObject& panel) {
  Close(panel);
  AudioManager::Instance()->UnpauseMusic();
  // `Commondata.level_number` is unchanged, so this loads the same level again; LoadNextLevel()
  // below raises the number first.
  bullemanage().LoadNextLevel();
  Resume();
}

// Requires a heart in stock but takes none here. Without one, the panel gives way to `plan_nolife`
// and the level stays paused, since Resume() is not called.
void MainLayerManager::RestartForAHeart(SceneObject& panel) {
  Click();
  if (GameDataManager::Instance()->getHeartNumber() > 0) {
    BubbleManager::DestroyAdsView();
    return Restart(panel);
  }
  AudioManager::Instance()->UnpauseMusic();
  Hide(panel);
  Open(*plan_nolife);
}

void MainLayerManager::gamePausereset() {
  RestartForAHeart(*planpause);
}

void MainLayerManager::gameLoseAgain() {
  RestartForAHeart(*planlose);
}

// Unlike the two restarts above, this one asks for no heart and adds one to the stock.
void MainLayerManager::gameDealyNext() {
  Commondata.UI_win_isvisble = false;
  Restart(*planwin);
  Click();
  GameDataManager::Instance()->AddHeartNumber(1);
}

void MainLayerManager::LoadNextLevel() {
  if (Commondata.level_number >= G::GameMaxLevel) return;
  ++Commondata.level_number;
  bullemanage().LoadNextLevel();
}

// --- Ways to the map

void MainLayerManager::gameback() {
  // A level that is won or lost may leave by way of an interstitial; one given up midway goes
  // straight to the map.
  if (bullemanage().iswinorlose()) {
    LeaveThroughInterstitial();
  } else {
    gameExitBack();
  }
}

void MainLayerManager::gamenext() {
  // Must come before leaving, because LoadMenuScene() clears the flag again after the last level.
  Commondata.isNext = true;
  LeaveThroughInterstitial();
}

void MainLayerManager::LeaveThroughInterstitial() {
  auto* ads = MobileAdsManager::Instance();
  // With no ads manager, no ad ready or one already shown, the player goes to the map at once.
  if (!ads || !ads->IsInterstitialReady() || Commondata.isAdsShowed) return gameExitBack();
  Click();
  AudioManager::Instance()->stopMusic();
  BubbleManager::DestroyAdsView();
  // Subscribed before the ad is shown, so that its closing cannot be missed; the map loads only
  // then.
  ads->InterstitialClosed.AddOnce(*this, &LoadMenuScene);
  ads->ShowInterstitial();
}

void MainLayerManager::gameExitBack() {
  AudioManager::Instance()->stopMusic();
  NoLifeOk();
}

void MainLayerManager::NoLifeOk() {
  Click();
  BubbleManager::DestroyAdsView();
  LoadMenuScene();
}

void MainLayerManager::LoadMenuScene() {
  // At the last level the map is told to celebrate completion instead of moving on: CameraMove
  // reads `IsCompleteLevel` when it starts, and with `dogcan_move` false it takes no step forward.
  if (Commondata.level_number >= G::GameMaxLevel) {
    Commondata.IsCompleteLevel = true;
    Commondata.dogcan_move = Commondata.isNext = false;
  }
  LoadScene(ChapterAfter(Commondata.level_number).scene);
}

// --- Sharing and links

void MainLayerManager::ShareButton() {
  Click();
  Share("Orbly Pop", fmt::format("I got {} points in level {},can you beat it.",
                                 static_cast<int>(Commondata.current_Fraction), Commondata.level_number));
}

void MainLayerManager::GooglePlusBtnClicked() {
  ShareInvitation();
}

void MainLayerManager::OpenFBLayer() {
  Click();
  Show(*faceBookPanel);
}

void MainLayerManager::CloseFBLayer() {
  Click();
  Hide(*faceBookPanel);
}

std::string MainLayerManager::OtherAppUrl() {
  return Settings::Get().Text("links.other_app");
}

void MainLayerManager::ExitOtherApp() {
  Click();
  Os::Get().OpenUrl(OtherAppUrl());
}

// --- For the level controller

void MainLayerManager::ShowLevelTarget(GameType type) {
  ShowPlayButtons();
  // Switching the panel off first makes the last line a fresh activation even if the intro was
  // still up, with the pages already chosen.
  GameTargetPanel->SetActive(false);
  for (const auto& [page_type, page] : intro_pages) page->SetActive(page_type == type);
  GameTargetPanel->SetActive(true);
}

void MainLayerManager::HideFingerHint() {
  Hide(*panelFinger);
}

// Only clears the buttons; ShowWinPanel() opens the panel later, and the next ShowLevelTarget()
// brings the buttons back.
void MainLayerManager::WinCall() {
  for (SceneObject* button : {PauseButton, DaoJU, Exchange}) Hide(*button);
}

void MainLayerManager::ShowWinPanel() {
  Open(*planwin);
}

void MainLayerManager::ShowTimeOffer(bool with_video) {
  ShowOffer(plan_time, with_video);
}

void MainLayerManager::ShowShotsOffer(bool with_video) {
  ShowOffer(plan_bubble, with_video);
}

void MainLayerManager::ShowOffer(const ContinuePanel& offer, bool with_video) {
  // Both variants are set each time, since the panel may still show the one chosen for an earlier
  // offer.
  offer.with_video->SetActive(with_video);
  offer.coins_only->SetActive(!with_video);
  Open(*offer.panel);
}

void MainLayerManager::ShowLosePanel() {
  Open(*planlose);
}

void MainLayerManager::ShowLoadFailure() {
  Open(*plan_load_failure);
}

}  // namespace orbly
