/*
 * Runs the map screen: it opens and closes its panels, sells hearts, shows advertisements and
 * loads the next scene. Commondata.UI_panel_show is the shared lock, which OpenPanel sets and
 * ClosePanel clears, and map input elsewhere checks it. The rate prompt works with Dogpath through
 * three flags in Commondata: a play panel that falls due while the prompt is open waits until
 * Close_rete_panel. Advertisement results arrive later through callbacks, and AdsFinish pays the
 * coins.
 */
#include "screens/map/main_menu.h"

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/scene_names.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/ui/transition.h"
#include "screens/map/play_panel.h"
#include "screens/switches.h"
#include "services/audio_manager.h"
#include "services/mobile_ads_manager.h"

namespace orbly {
namespace {

// How long the map runs before it releases unused resources.
constexpr float kReleaseDelay = 2;
/// The rate prompt comes back every this many levels.
constexpr int kRateEvery = 10;

/// Also finds an object that is hidden, as a closed panel is.
SceneObject* FindHidden(const SceneObject& parent, std::string_view name) {
  // Searches depth first: a child is compared before its own children, and its whole branch before
  // the next sibling. A destroyed child is skipped together with its branch.
  for (SceneObject* child : parent.children()) {
    if (child->IsDestroyed()) continue;
    if (child->name == name) return child;
    if (SceneObject* found = FindHidden(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

MainMenu* MainMenu::Find() {
  return FindComponent<MainMenu>();
}

void MainMenu::OnStart() {
  // Commondata outlives the scene, so a lock left set by the previous one would keep this map from
  // taking touches.
  Commondata.UI_panel_show = false;
  ShowBanner();
  LoadSwitches();
  AudioManager::Instance()->PlayMusic(uibgclip);
  ShowRatePromptIfDue();
  After(kReleaseDelay, [] { ReleaseUnusedResources(); });
}

void MainMenu::ShowRatePromptIfDue() {
  Commondata.rate_is_loading = false;
  // The flag is true once a map has been opened, despite its name. The first map start only sets
  // it, so the prompt can appear from the second on.
  if (!Commondata.rate_is_first_loading) {
    Commondata.rate_is_first_loading = true;
    return;
  }
  // Without the store's page there is nothing to rate.
  if (Commondata.apdroidAppUrl().empty()) return;
  GameDataManager& data = *GameDataManager::Instance();
  const int won = data.getLevelNumber();
  // Due at 10, 20, 30 and so on; zero also divides evenly, which is why the lower bound is tested
  // too. The prompt further needs a last game that was won, no earlier answer under "rate", and a
  // level it has not yet been shown for.
  if (won % kRateEvery != 0 || won < kRateEvery || Prefs::Get().GetInt("rate") != 0 ||
      !Commondata.game_win_or_lose || data.GetRateLevel() == won) {
    return;
  }
  Show(*RatePanel);
  Show(*planbg);
  AudioManager::Instance()->PlaySound(dlog_show);
  // From here on Dogpath::complete holds the play panel back instead of opening it over the
  // prompt.
  Commondata.rate_is_loading = true;
  // Remembers the level, so coming back to the map without a new win does not prompt again.
  data.SetRateLevel(won);
}

void MainMenu::OnUpdate() {
  // Back leaves the map only when no panel is open and the pointer is not over the interface.
  if (!Commondata.IsMouseOverUI() && Input::Get().BackHeld() && !Commondata.UI_panel_show) {
    DestroyAdsView();
    LoadScene(kTitleScene);
  }
}

void MainMenu::OnApplicationPause(bool /*paused*/) {
  isPause = !isPause;
  if (isPause) {
    DestroyAdsView();
  } else {
    ShowBanner();
  }
}

void MainMenu::Click() const {
  AudioManager::Instance()->PlaySound(btn_click);
}

void MainMenu::ShowBanner() const {
  // Without an advertisement manager the map simply runs without a banner.
  if (auto* ads = MobileAdsManager::Instance()) ads->ShowBannerAds(BannerAnchor::kLowerCenter);
}

void MainMenu::DestroyAdsView() {
  if (auto* ads = MobileAdsManager::Instance()) ads->HideBannerAds();
}

// --- Leaving the map

void MainMenu::StartGame() {
  Click();
  DestroyAdsView();
  ReleaseUnusedResources();
  LoadScene(kPlayScene);
}

void MainMenu::LeaveFor(const char* scene) {
  if (Commondata.IsMouseOverUI()) return;
  Click();
  // The lock is shared between scenes, so it is released before the next one loads.
  Commondata.UI_panel_show = false;
  DestroyAdsView();
  LoadScene(scene);
}

void MainMenu::BackToGameStartScene() {
  LeaveFor(kTitleScene);
}

void MainMenu::GOInDoorScene() {
  LeaveFor(kPetRoomScene);
}

void MainMenu::ButtonKeyBack() {
  Click();
  Show(*planexit);
}

void MainMenu::ButtonExitYes() {
  Click();
  Engine::Get().Quit();
}

void MainMenu::ButtonExitNo() {
  Click();
  Hide(*planexit);
}

// --- Panels

void MainMenu::Close_panel(SceneObject& panel) {
  // Leaves UI_panel_show as it is, unlike Close_Complete, so a map that was locked stays locked.
  Click();
  Hide(panel);
}

void MainMenu::Close_Complete(SceneObject& panel) {
  Click();
  Commondata.UI_panel_show = false;
  Hide(panel);
}

void MainMenu::ShowCompleteLevel() {
  Click();
  Commondata.UI_panel_show = true;
  Show(*planComplete);
}

void MainMenu::CloseCompleteLevel() {
  Close_Complete(*planComplete);
}

void MainMenu::OpenPanel(SceneObject& panel) {
  // One panel at a time: a request made while another is open is dropped without a sound.
  if (Commondata.IsMouseOverUI() || Commondata.UI_panel_show) return;
  Commondata.UI_panel_show = true;
  Show(*planbg);
  Show(panel);
  Click();
}

// The counterpart of OpenPanel; the dim, the lock and the panel have to go together, or the map
// stays dark or deaf to touches.
void MainMenu::ClosePanel(SceneObject& panel) {
  Click();
  Hide(*planbg);
  Commondata.UI_panel_show = false;
  Hide(panel);
}

void MainMenu::ShowSelectScene() {
  OpenPanel(*SelectScenePanel);
}

void MainMenu::HideSelectScene() {
  ClosePanel(*SelectScenePanel);
}

void MainMenu::ShowTaskPanel() {
  OpenPanel(*TaskPanel);
}

void MainMenu::HideTaskPanel() {
  ClosePanel(*TaskPanel);
}

void MainMenu::ShowRecoverPanel() {
  // Does not test UI_panel_show as OpenPanel does, so this panel can also come up while another is
  // open.
  if (Commondata.IsMouseOverUI()) return;
  Show(*planbg);
  Show(*RecoverPanel);
  Commondata.UI_panel_show = true;
}

void MainMenu::HideRecoverPanel() {
  ClosePanel(*RecoverPanel);
}

void MainMenu::RecoverStart() {
  Click();
  UserSaveController::Instance()->RecoverSet();
}

// --- The rate prompt

SceneObject* MainMenu::PlayPanel() {
  // The search covers the whole scene, so its result is kept in planplay; a reference set
  // beforehand skips it.
  if (!planplay) planplay = FindHidden(World::Get().root(), "PanelPlay");
  return planplay;
}

void MainMenu::OpenPlayPanel(SceneObject& play) {
  // The play panel stands in a dim of its own, which its close and its play button take down with it.
  if (const auto* panel = play.Get<playStarEffect>(); panel && panel->panelBg) Show(*panel->panelBg);
  Show(play);
}

void MainMenu::Close_rete_panel(SceneObject& panel) {
  Click();
  // All three must hold: the prompt is open, the player asked for the next level, and Dogpath has
  // a play panel waiting. Otherwise closing the prompt opens nothing.
  if (Commondata.rate_is_loading && Commondata.isNext && Commondata.rate_can_loading) {
    // Used up here, so closing the prompt a second time cannot open the play panel again.
    Commondata.rate_can_loading = false;
    if (SceneObject* play = PlayPanel()) OpenPlayPanel(*play);
    Commondata.UI_panel_show = true;
  }
  // Takes down only the map's dim; a play panel opened above has its own and keeps it.
  Hide(*planbg);
  Commondata.rate_is_loading = false;
  Hide(panel);
}

void MainMenu::Rate_me() {
  const std::string url = Commondata.apdroidAppUrl();
  if (!url.empty()) Os::Get().OpenUrl(url);
  Hide(*RatePanel);
  Hide(*planbg);
  Commondata.rate_is_loading = false;
  // ShowRatePromptIfDue treats any value but zero as answered, so the prompt does not return while
  // this is stored.
  Prefs::Get().SetInt("rate", 1);
  Commondata.UI_panel_show = false;
}

// --- Hearts

void MainMenu::ShowHeartOffer(bool can_buy) {
  SetShown(*EnoughLivesCoin, can_buy);
  SetShown(*NoLivesCoin, !can_buy);
}

void MainMenu::ShowGetLivesPanel() {
  Click();
  // The hearts panel replaces the no-hearts panel, and the dim is shown only if that one had not
  // already brought it up.
  if (IsShown(*NoLivesPanel)) Hide(*NoLivesPanel);
  if (!IsShown(*planbg)) Show(*planbg);
  Show(*GetLivesPanel);
  ShowHeartOffer(GameDataManager::Instance()->getHeartNumber() < G::kMaxHearts);
}

void MainMenu::buyHeart() {
  Click();
  GameDataManager& data = *GameDataManager::Instance();
  // A sixth heart would not be kept, so at five nothing is sold.
  if (data.getCoinCountNumber() < G::price_heart || data.getHeartNumber() >= G::kMaxHearts) return;
  if (HeartParticle) HeartParticle->Play();
  AudioManager::Instance()->PlaySound(BuyHeartSound);
  data.AddHeartNumber(1);
  data.AddCoinNumber(-G::price_heart);
  // Buying the fifth heart switches the panel at once to the variant that sells nothing.
  ShowHeartOffer(data.getHeartNumber() < G::kMaxHearts);
}

void MainMenu::CloseGetLivesPanel() {
  Click();
  Hide(*GetLivesPanel);
  Hide(*planbg);
}

void MainMenu::CloseNoLivesPanel() {
  Click();
  Hide(*NoLivesPanel);
  Hide(*planbg);
}

// --- The video for coins

void MainMenu::WatchTv() {
  Click();
  // The video panel takes the place of the hearts panel, whose dim goes with it.
  if (IsShown(*GetLivesPanel)) {
    Hide(*GetLivesPanel);
    Hide(*planbg);
  }
  Show(*WatchTvPanel);
}

void MainMenu::CloseWatchTvPanel() {
  Click();
  Hide(*WatchTvPanel);
}

void MainMenu::ShowAds() {
  Log::Debug("ShowAds");
  Click();
  auto* ads = MobileAdsManager::Instance();
  if (!ads) return;
  switch (ads->ChooseRewardNetwork()) {
    case RewardNetwork::kNone:
      Log::Debug("Watch TV No Ready");
      break;
    case RewardNetwork::kGoogle:
      // Subscribed before the advertisement is shown, so that its closing cannot be missed.
      // Closing it before the reward is earned pays nothing, and the subscription serves one
      // closing only.
      ads->RewardAdClosed.AddOnce(*this, [this, ads] {
        if (ads->IsRewardFinished) AdsFinish();
      });
      ads->ShowRewardedAd();
      break;
    case RewardNetwork::kVideo:
      Log::Debug("Watch TV Ready");
      // This object is passed as the listener, so the outcome arrives in the OnVideoAdShow methods
      // below.
      ads->ShowVideo(MobileAdsManager::RewardedVideoPlacement, *this);
      break;
  }
}

void MainMenu::AdsFinish() {
  GameDataManager& data = *GameDataManager::Instance();
  data.AddCoinNumber(kVideoCoins);
  // The player may have closed the panel before the reward arrived, so it is hidden only if still
  // shown.
  if (IsShown(*WatchTvPanel)) Hide(*WatchTvPanel);
  if (IsShown(*GetLivesPanel)) ShowHeartOffer(data.getCoinCountNumber() >= G::price_heart);
}

void MainMenu::OnVideoAdShowFailure(const std::string& placementId, VideoAdError error,
                                    const std::string& message) {
  Log::Debug("The video {} failed to show: {} {}", placementId, ToString(error), message);
  AdsFinish();
}

void MainMenu::OnVideoAdShowStart(const std::string& placementId) {
  Log::Debug("The video {} started", placementId);
}

void MainMenu::OnVideoAdShowClick(const std::string& placementId) {
  Log::Debug("The video {} was clicked", placementId);
}

void MainMenu::OnVideoAdShowComplete(const std::string& placementId, VideoCompletion completionState) {
  Log::Debug("The video {} ended: {}", placementId, ToString(completionState));
  // A video that ended in any other state, such as skipped, pays nothing here.
  if (completionState == VideoCompletion::kCompleted) AdsFinish();
}

}  // namespace orbly
