#pragma once

#include "platform/ads/video_ad_network.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene_object.h"
#include "services/user_save_controller.h"

namespace orbly {

/// The controller of every chapter map: the bottom banner, the rate prompt, the hearts panel, the video for
/// coins, the cloud-restore panel, the chapter selection, the way to the pet room and back to the title, and
/// the exit and completion panels. While one of its panels is open, `Commondata.UI_panel_show` is set and the
/// map ignores touches.
class MainMenu final : public Component, public VideoAdShowListener, public RecoverHost {
 public:
  static constexpr int kVideoCoins = 20;

  Ref<SceneObject> planbg;    ///< Dims the map behind its panels.
  Ref<SceneObject> planplay;  ///< The play panel, opened here when a rate prompt that held it up closes.
  Ref<SceneObject> RatePanel;
  Ref<SceneObject> NoLivesPanel;
  Ref<SceneObject> GetLivesPanel;    ///< Buys a heart,
  Ref<SceneObject> EnoughLivesCoin;  ///< in this variant while one can be bought,
  Ref<SceneObject> NoLivesCoin;      ///< and in this one at five hearts.
  Ref<SceneObject> SelectScenePanel;
  Ref<SceneObject> RecoverPanel;
  Ref<SceneObject> WatchTvPanel;  ///< A video for coins.
  Ref<SceneObject> planComplete;  ///< The last level is done.
  Ref<SceneObject> planexit;      ///< Asks whether to quit; it dims the map on its own.
  Ref<SceneObject> TaskPanel;     ///< The reward tasks.
  Ref<ParticleSystem> HeartParticle;
  AudioClip uibgclip;  ///< The map's music.
  AudioClip btn_click;
  AudioClip dlog_show;
  AudioClip BuyHeartSound;
  bool isPause = false;  ///< Flipped by each of the application's pause notifications.

  /// The controller of the open map; null elsewhere.
  static MainMenu* Find();

  /// Hides the banners.
  void DestroyAdsView() override;
  void ShowRecoverPanel() override;
  void ShowCompleteLevel();
  /// The play panel's way into the level.
  void StartGame();

  void BackToGameStartScene();
  void GOInDoorScene();
  void ButtonKeyBack();
  void ButtonExitYes();
  void ButtonExitNo();
  void Close_panel(SceneObject& panel);
  void Close_Complete(SceneObject& panel);
  void CloseCompleteLevel();
  void ShowSelectScene();
  void HideSelectScene();
  void ShowTaskPanel();
  void HideTaskPanel();
  void HideRecoverPanel();
  void RecoverStart();

  /// The play panel, wherever the map's side of the scene keeps it: the object "PanelPlay".
  SceneObject* PlayPanel();

  /// Closes the rate prompt, and opens the play panel that it held up.
  void Close_rete_panel(SceneObject& panel);
  /// Opens the game's page in the store app.
  void Rate_me();

  void ShowGetLivesPanel();
  void buyHeart();
  void CloseGetLivesPanel();
  void CloseNoLivesPanel();

  void WatchTv();
  void CloseWatchTvPanel();
  /// Shows a rewarded advertisement for `kVideoCoins`.
  void ShowAds();
  /// Pays for the video.
  void AdsFinish();

  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

  void OnVideoAdShowFailure(const std::string& placementId, VideoAdError error,
                            const std::string& message) override;
  void OnVideoAdShowStart(const std::string& placementId) override;
  void OnVideoAdShowClick(const std::string& placementId) override;
  void OnVideoAdShowComplete(const std::string& placementId, VideoCompletion completionState) override;

 private:
  void Click() const;
  void ShowBanner() const;
  void ShowRatePromptIfDue();
  void LeaveFor(const char* scene);
  void OpenPanel(SceneObject& panel);
  void ClosePanel(SceneObject& panel);
  /// Opens the play panel that a rate prompt held up, as the avatar would have.
  static void OpenPlayPanel(SceneObject& play);
  /// Shows the variant of the hearts panel that fits the hearts and coins.
  void ShowHeartOffer(bool can_buy);
};

}  // namespace orbly
