#pragma once

#include <string>
#include <vector>

#include "platform/ads/video_ad_network.h"
#include "platform/audio/audio_source.h"
#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace orbly {

class AddFood;

/// The pet room: places the cats that the player chose, runs the panel that chooses them (at most ten in the
/// room), keeps the food count of the pot and leads back to the chapter map.
class UIInDoorScene final : public Component, public VideoAdShowListener {
 public:
  /// No more than this many cats live in the room at once.
  static constexpr int kRoomSize = 10;
  static constexpr int kMostFood = 3;

  UIInDoorScene();
  ~UIInDoorScene() override;

  Ref<SceneObject> Parent;    ///< Where the placed cats go.
  Ref<SceneObject> MoveArea;  ///< The floor that the cats wander in; its scale is the area's size.
  /// A picture slot for each cat in the selection panel.
  std::vector<Ref<SpriteRenderer>> CatStateSprite;
  /// What a slot shows once its cat is won.
  std::vector<Sprite> CatExistSprite;
  /// The mark on each slot whose cat is in the room.
  std::vector<Ref<SceneObject>> CatSelectSprite;
  /// The cat placed for each index, or null.
  std::vector<Ref<SceneObject>> CurrentCats;
  Ref<SceneObject> PanelMain, PanelSelect, NoRoomPanel, PanelCat;
  Ref<Label> SelectNumber;    ///< How many cats are in the room.
  Ref<AudioSource> AudioSet;  ///< The room's own music, silent until the player's music switch allows it.
  AudioClip ButtonClick;
  Ref<SceneObject> FoodPot;  ///< Where the cats go to eat.
  int CatFoodCount = 0;      ///< Portions in the pot, 0 to 3.
  int currentIndex = 0;      ///< The number of cats there are.
  bool isFirstShow = true;   ///< The selection panel has not been filled yet.
  Vec3 SetVec{0};            ///< Where the cat placed last was put.
  int CurrentCatNumber = 0;  ///< Cats in the room.
  int curentLevel = 1;       ///< The highest level won when the room opened.
  /// The room that is open, for the cats' behaviour trees.
  static UIInDoorScene* Instance;
  Ref<AddFood> addFoodSet;  ///< The pot.

  void OnStart() override;
  /// The back key closes what is open on top of the room, and otherwise leaves it.
  void OnUpdate() override;

  // Bound to the room's buttons.
  void ShowSelectPanel();
  void HideSelectPanel();
  void HideNoRoom();
  /// The button of a slot passes its cat's index as decimal text.
  void SelectCat(const std::string& CatIndex);
  void ClickBack();

  void AddFoodJudge();
  /// Shows one portion object for each portion in the pot.
  void ChangeFoodState();
  /// Adds `number` portions (a negative number takes them) and keeps the count within 0 to 3.
  void DecreaseFood(int number);
  void Notifi() { ChangeFoodState(); }
  void ShowPanelCat();
  void HidePanelCat();
  void ShowNoRoom();
  /// Loads the map of the chapter that the player has reached.
  void BackToMenu();

  /// The cat `index` is won.
  bool IsUnlocked(int index) const;

  void OnVideoAdShowFailure(const std::string& placementId, VideoAdError error,
                            const std::string& message) override;
  void OnVideoAdShowStart(const std::string& placementId) override;
  void OnVideoAdShowClick(const std::string& placementId) override;
  void OnVideoAdShowComplete(const std::string& placementId, VideoCompletion completionState) override;

 private:
  void PlaceCat(int index);
  void ShowMark(int index, bool shown);
  void RefreshCount();
  void Click();
  void BakcAdsCall();

  /// Leaving has begun: a second press of back waits for the first to finish.
  bool leaving_ = false;
};

}  // namespace orbly
