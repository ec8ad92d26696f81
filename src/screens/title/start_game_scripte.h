#pragma once

#include <array>
#include <string>

#include "platform/animation/animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The title screen: start, the music and sound switches, exit, the more-games panel, sharing and rating.
class StartGameScripte final : public Component {
 public:
  AudioClip uibgclip;  ///< The title's music.
  AudioClip btn_click;
  Ref<SceneObject> panel_exit;
  Ref<SceneObject> panel_more;  ///< Our other games.
  Ref<SceneObject> panel_BG;    ///< Dims the title behind the two panels.
  /// Takes the touches while the more-games panel closes, once its dim has gone.
  Ref<SceneObject> panel_more_shield;
  Ref<SpriteRenderer> MusicSp;
  Ref<SpriteRenderer> SoundSp;
  std::array<Sprite, 2> MusicSprites;  ///< Switched on, switched off.
  std::array<Sprite, 2> SoundSprites;
  Ref<Animation> PlaneMore_Ani;  ///< Has the clip "PopupClose".

  /// Opens the chapter map of the player's progress.
  void StartButton();
  /// The exit button: asks first, as the back key does.
  void ExitButton();
  void GameExit();
  void ExitPanelClose();
  void GameMore();
  void MorePanelClose();
  /// The end of the more-games panel's closing animation.
  void HideMorePlane();
  void MorePanelCloseIOS();
  /// `tag` is the decimal index of one of `MoreGameUrl`'s links.
  void MoreOpenGameUrl(const std::string& tag);
  /// Shares the invitation to the game.
  void GoogleAddBtnClicked();
  /// Opens the game's store page to rate it.
  void RateUs();
  void ToggleMusic();
  void ToggleSound();

  /// Link `index` of the more-games panel, 0 to 8; empty when the settings name none.
  static std::string MoreGameUrl(int index);
  static constexpr int kMoreGames = 9;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Click() const;
  void ShowSwitches();
  void ShowExitPanel();

  Pending hide_more_;
};

}  // namespace orbly
