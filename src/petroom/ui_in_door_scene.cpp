/*
 * Runs the pet room's screen: which cats are in it, how much food the pot holds, which panel is
 * open and how the player leaves. A cat's presence is held in its object slot, its mark in the
 * selection panel and its saved state, and SelectCat changes all three together. Cats reach the
 * food count through Instance, which the constructor sets. Leaving shows an ad if one is ready,
 * and each route ends in BackToMenu.
 */
#include "petroom/ui_in_door_scene.h"

#include <charconv>

#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "petroom/add_food.h"
#include "petroom/cat_ai.h"
#include "petroom/player_cat_park_controller.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/scene/resources.h"
#include "platform/ui/transition.h"
#include "services/audio_manager.h"
#include "services/mobile_ads_manager.h"

namespace orbly {

UIInDoorScene* UIInDoorScene::Instance = nullptr;

UIInDoorScene::UIInDoorScene() {
  Instance = this;
}

UIInDoorScene::~UIInDoorScene() {
  // A newer scene may already have taken the pointer, and must not lose it when the older one
  // goes.
  if (Instance == this) Instance = nullptr;
}

void UIInDoorScene::OnStart() {
  AudioManager::Instance()->stopMusic();
  if (AudioSet && Commondata.game_music == 1) AudioSet->SetMuted(false);

  const GameDataManager& data = *GameDataManager::Instance();
  curentLevel = data.getLevelNumber();
  currentIndex = static_cast<int>(GameDataManager::GetCatLevel.size());
  // PlaceCat writes into a slot by index, so the slots must exist before the loop.
  CurrentCats.resize(static_cast<std::size_t>(currentIndex));
  for (int i = 0; i < static_cast<int>(CatStateSprite.size()) && i < currentIndex; ++i) {
    if (!data.GetCatSelectState(i)) continue;
    PlaceCat(i);
    ++CurrentCatNumber;
    ShowMark(i, true);
  }
  RefreshCount();
}

// Back closes one thing at a time, the no-room notice first because it opens from the selection
// panel. The room is left only when no panel has handled the press.
void UIInDoorScene::OnUpdate() {
  Input& input = Input::Get();
  if (!input.BackPressed()) return;
  // Taken at once, so the same press is not acted on again.
  input.ConsumeBack();
  if (NoRoomPanel && NoRoomPanel->IsActive()) return HideNoRoom();
  if (PanelSelect && PanelSelect->IsActive()) return HideSelectPanel();
  if (PanelCat && PanelCat->IsActive()) {
    if (auto* close_up = object().Get<PlayerCatParkController>()) return close_up->backToFree();
  }
  ClickBack();
}

// The level itself counts: a cat set at level 10 is locked at 9 and unlocked at 10. An index
// outside the table is locked.
bool UIInDoorScene::IsUnlocked(int index) const {
  return index >= 0 && index < static_cast<int>(GameDataManager::GetCatLevel.size()) &&
         curentLevel >= GameDataManager::GetCatLevel[static_cast<std::size_t>(index)];
}

void UIInDoorScene::PlaceCat(int index) {
  SceneObject* cat = Instantiate(Template("InDoorAnimals/Cat" + std::to_string(index)),
                                 {.position = Vec3(0), .rotation = kNoRotation});
  if (!cat) return;
  // The area must be set before the cat's OnStart, which takes its limits from it.
  if (auto* wanderer = cat->GetInChildren<CatAI>()) wanderer->MoveArea = MoveArea;
  Random& random = Random::Get();
  SetVec = Vec3(static_cast<float>(random.Between(-4, 3)), 0, static_cast<float>(random.Between(-3, 2)));
  cat->SetPosition(SetVec);
  cat->SetParent(Parent);
  CurrentCats[static_cast<std::size_t>(index)] = cat;
}

// Checks only the upper bound, so callers must pass an index that is not negative.
void UIInDoorScene::ShowMark(int index, bool shown) {
  if (index < static_cast<int>(CatSelectSprite.size()) && CatSelectSprite[static_cast<std::size_t>(index)]) {
    CatSelectSprite[static_cast<std::size_t>(index)]->SetActive(shown);
  }
}

void UIInDoorScene::RefreshCount() {
  if (SelectNumber) SelectNumber->text = std::to_string(CurrentCatNumber);
}

void UIInDoorScene::Click() {
  AudioManager::Instance()->PlaySound(ButtonClick);
}

void UIInDoorScene::ShowSelectPanel() {
  Click();
  if (PanelSelect) Show(*PanelSelect);
  // Icons and marks are filled in once, when the panel first opens; after that SelectCat keeps the
  // marks up to date.
  if (!isFirstShow) return;
  isFirstShow = false;
  const auto slots = std::min(CatStateSprite.size(), CatExistSprite.size());
  for (std::size_t i = 0; i < slots; ++i) {
    const int index = static_cast<int>(i);
    if (IsUnlocked(index) && CatStateSprite[i]) CatStateSprite[i]->sprite = CatExistSprite[i];
    if (i < CurrentCats.size()) ShowMark(index, CurrentCats[i] != nullptr);
  }
}

void UIInDoorScene::HideSelectPanel() {
  Click();
  if (PanelSelect) Hide(*PanelSelect);
}

void UIInDoorScene::ShowNoRoom() {
  if (NoRoomPanel) Show(*NoRoomPanel);
}

void UIInDoorScene::HideNoRoom() {
  Click();
  if (NoRoomPanel) Hide(*NoRoomPanel);
}

// Toggles a cat. The text must begin with a number, so "3" picks slot 3, while an empty text or a
// word leaves the index unusable and nothing changes beyond the click sound.
void UIInDoorScene::SelectCat(const std::string& CatIndex) {
  Click();
  int index = -1;
  const auto parsed = std::from_chars(CatIndex.data(), CatIndex.data() + CatIndex.size(), index);
  if (parsed.ec != std::errc() || index < 0 || index >= static_cast<int>(CurrentCats.size()) ||
      !IsUnlocked(index)) {
    return;
  }
  const auto slot = static_cast<std::size_t>(index);
  // The mark decides whether the cat counts as placed, so it must change together with the slot.
  const bool placed =
      slot < CatSelectSprite.size() && CatSelectSprite[slot] && CatSelectSprite[slot]->IsActive();
  int state = 0;
  if (placed) {
    ShowMark(index, false);
    if (CurrentCats[slot]) CurrentCats[slot]->Destroy();
    // Cleared so that the slot does not go on referring to a destroyed cat.
    CurrentCats[slot] = nullptr;
    --CurrentCatNumber;
  } else {
    // Tested before anything is changed, so a full room leaves the count and the saved state
    // alone. Removing a cat is possible even then.
    if (CurrentCatNumber >= kRoomSize) return ShowNoRoom();
    PlaceCat(index);
    ShowMark(index, true);
    state = 1;
    ++CurrentCatNumber;
  }
  // OnStart reads this state to put the same cats back.
  GameDataManager::Instance()->SetCatSelectState(index, state);
  RefreshCount();
}

void UIInDoorScene::AddFoodJudge() {
  if (CatFoodCount >= kMostFood) {
    Log::Info("Food Is Full");
    return;
  }
  ++CatFoodCount;
  ChangeFoodState();
}

// With a count of 2, the portions at 0 and 1 show and the rest hide.
void UIInDoorScene::ChangeFoodState() {
  if (!addFoodSet) return;
  for (std::size_t i = 0; i < addFoodSet->Food.size(); ++i) {
    if (addFoodSet->Food[i]) addFoodSet->Food[i]->SetActive(static_cast<int>(i) < CatFoodCount);
  }
}

// Adds a signed number and keeps the result between 0 and kMostFood. The portions on show are not
// touched, so during a meal they can differ from the count.
void UIInDoorScene::DecreaseFood(int number) {
  CatFoodCount = std::clamp(CatFoodCount + number, 0, kMostFood);
}

void UIInDoorScene::ShowPanelCat() {
  if (PanelCat) Show(*PanelCat);
  if (PanelMain) Hide(*PanelMain);
}

void UIInDoorScene::HidePanelCat() {
  if (PanelCat) Hide(*PanelCat);
  if (PanelMain) Show(*PanelMain);
}

void UIInDoorScene::ClickBack() {
  // An ad leaves the room open for a while; the flag keeps a second press from starting another ad
  // or loading the scene twice.
  if (leaving_) return;
  leaving_ = true;
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (ads && ads->IsInterstitialReady()) {
    // Subscribed before the ad is shown, so that its closing cannot be missed. AddOnce fits
    // because the room is left only once.
    ads->InterstitialClosed.AddOnce(*this, [this] { BakcAdsCall(); });
    ads->ShowInterstitial();
  } else if (ads && ads->IsVideoReady()) {
    // Passing this object makes the OnVideoAd methods below receive the outcome.
    ads->ShowVideo(MobileAdsManager::VideoPlacement, this);
  } else {
    Click();
    BackToMenu();
  }
}

void UIInDoorScene::BakcAdsCall() {
  BackToMenu();
}

void UIInDoorScene::BackToMenu() {
  ReleaseUnusedResources();
  // The level is read again here rather than taken from curentLevel, which dates from OnStart.
  LoadScene(ChapterAfter(GameDataManager::Instance()->getLevelNumber()).scene);
}

// A failed ad must still leave the room: leaving_ stays set, so another press of back would do
// nothing.
void UIInDoorScene::OnVideoAdShowFailure(const std::string& placementId, VideoAdError error,
                                         const std::string& message) {
  Log::Debug("Video ad {} failed to show: {} - {}", placementId, ToString(error), message);
  BackToMenu();
}

void UIInDoorScene::OnVideoAdShowStart(const std::string& placementId) {
  Log::Debug("Video ad started: {}", placementId);
}

void UIInDoorScene::OnVideoAdShowClick(const std::string& placementId) {
  Log::Debug("Video ad clicked: {}", placementId);
}

// Leaves whatever the completion state is, so a video that was not watched to its end does not
// hold the player here.
void UIInDoorScene::OnVideoAdShowComplete(const std::string& placementId, VideoCompletion completionState) {
  Log::Debug("Video ad {} {}", placementId, ToString(completionState));
  BackToMenu();
}

}  // namespace orbly
