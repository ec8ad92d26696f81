#pragma once

#include <array>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/base/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace orbly {

class playStarEffect;

/// What the buttons of one chapter map share: their two looks and the panels that a press opens.
class MapBubbtonTextureChange final : public Component {
 public:
  /// The live one, or null.
  static MapBubbtonTextureChange* Instance() { return instance_; }

  std::array<MeshMaterial, 2> buttonsTexture;  ///< [0] reachable, [1] locked.
  Ref<SceneObject> planbg;                     ///< The dim background.
  Ref<SceneObject> noEnoughHeart;
  Ref<playStarEffect> playStarEffectCon;  ///< The play panel.

  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline MapBubbtonTextureChange* instance_ = nullptr;
};

/// One level button of a map, named by its level: it shows the level's stars and whether it can be played,
/// and a tap opens the level's play panel.
class butttonAnimation final : public Component {
 public:
  Ref<SceneObject> star01, star02, star03;  ///< The left, middle and right star marks.
  Ref<MeshRenderer> ButtonMeshRender;       ///< Takes the reachable or the locked look.
  AudioClip btn_click;
  AudioClip dialog_show;  ///< A panel opens.

  /// The button's level.
  int ButtonNumber() const { return ButtonNumber_; }
  /// Shows the stars and the look for the highest level won as it is now.
  void SetLevelChange();
  /// What a tap does: opens the play panel of the button's level, if it can be played.
  void ButtonSendMessage();

  void OnStart() override;
  void OnPress() override;
  void OnRelease() override;

 private:
  void Refresh();

  int nextLevel = 0;  ///< One above the highest level won, as last shown.
  int star = 0;       ///< The stars shown.
  Vec2 SetPoint{0};   ///< Where the press was.
  int levelTarget = 0;
  int ButtonNumber_ = 0;
};

}  // namespace orbly
