#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/render/sprite_renderer.h"
#include "play/level_panels.h"

namespace orbly {

/// The panels of the play scene and what their buttons do; those that sell something are `LevelOffers`'s.
/// A panel pauses the level, and play goes on 0.3 s after it has closed.
class MainLayerManager final : public LevelPanels {
 public:
  /// A panel that offers to go on, in two variants.
  struct ContinuePanel {
    Ref<SceneObject> panel;
    Ref<SceneObject> with_video;
    Ref<SceneObject> coins_only;
  };

  Ref<SceneObject> planbg;  ///< The dim background; "plan" is short for panel throughout.
  Ref<SceneObject> planpause;
  Ref<SceneObject> planset;
  Ref<SceneObject> planquit;
  Ref<SceneObject> quit_prompt;   ///< Shown once the level has cost its heart,
  Ref<SceneObject> quit_prompt2;  ///< and before that.
  Ref<SceneObject> planwin;
  Ref<SceneObject> planlose;
  Ref<SceneObject> plan_nolife;
  Ref<SceneObject> plan_load_failure;
  Ref<SceneObject> faceBookPanel;  ///< Invites friends.
  ContinuePanel plan_bubble;
  ContinuePanel plan_time;
  Ref<SceneObject> GameTargetPanel;  ///< The intro.
  std::map<GameType, Ref<SceneObject>> intro_pages;
  Ref<SceneObject> panelFinger;

  Ref<SceneObject> PauseButton;
  Ref<SceneObject> DaoJU;     ///< The booster bar.
  Ref<SceneObject> Exchange;  ///< The swap button.
  Ref<SpriteRenderer> MusicButton;
  Ref<SpriteRenderer> SoundButton;
  std::array<Sprite, 2> music_image;  ///< Switched on, switched off.
  std::array<Sprite, 2> sound_image;
  AudioClip btn_click;

  // Pause and settings.
  void gamepause();
  void gameexit();
  void gameset();
  void gamepausecontinue();
  void gameexitcontinue();
  void gamesetcontinue();
  void ToggleMusic();
  void ToggleSound();

  // Restarts. The first two need a heart.
  void gamePausereset();
  void gameLoseAgain();
  /// Plays the level that was just won again.
  void gameDealyNext();
  /// Plays the next level without leaving the scene; nothing after the last one.
  void LoadNextLevel();

  // Ways to the map. The first two may show an interstitial on the way.
  void gameback();
  void gamenext();
  void gameExitBack();
  void gameFaildBack() { gameExitBack(); }
  void NoLifeOk();

  // Sharing and links.
  void ShareButton();
  /// Shares the invitation.
  void GooglePlusBtnClicked();
  void OpenFBLayer();
  void CloseFBLayer();
  /// Opens `OtherAppUrl()`.
  void ExitOtherApp();
  /// The store page of another of our games; empty when the settings name none.
  static std::string OtherAppUrl();

  void Click() const;
  /// Shows `panel` over the dim background.
  void Open(SceneObject& panel);
  /// Hides `panel` and the dim background.
  void Close(SceneObject& panel);
  /// Lets play go on in 0.3 s.
  void Resume() { bgein_time = true; }
  /// Closes `panel`, loads the level afresh and resumes.
  void Restart(SceneObject& panel);

  void ShowLevelTarget(GameType type) override;
  void HideFingerHint() override;
  void WinCall() override;
  void ShowWinPanel() override;
  void ShowTimeOffer(bool with_video) override;
  void ShowShotsOffer(bool with_video) override;
  void ShowLosePanel() override;
  void ShowLoadFailure() override;

  void OnStart() override;
  void OnUpdate() override;

 private:
  static bool MayPause();
  static void LoadMenuScene();

  void CountDownToResume();
  void OpenQuitPanel();
  void ContinueFrom(SceneObject& panel);
  void RestartForAHeart(SceneObject& panel);
  void LeaveThroughInterstitial();
  void ShowOffer(const ContinuePanel& offer, bool with_video);
  void ShowSwitches();
  void ShowPlayButtons();

  bool bgein_time = false;  ///< A resume is pending,
  float time_add = 0;       ///< and has been for this long.
  bool buttons_revealed_ = false;
};

}  // namespace orbly
