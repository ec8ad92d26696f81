/*
 * Leads the player through a level's tutorial and animates the finger hint that follows it on
 * level 1. OnStart() opens the first panel through initPanelData(); ClickTheYes() plays the
 * confirm animation, and Test() at its end removes the panel and decides between a second panel,
 * the gift and closing. Which panels were shown is kept in Prefs, so it outlasts the scene.
 * `isGuide` on the BubbleManager blocks pausing, so each way out of the sequence has to clear it.
 */
#include "screens/level/panel_guide.h"

#include <array>

#include "model/chapters.h"
#include "model/commondata.h"
#include "model/constants.h"
#include "model/game_data_manager.h"
#include "platform/input/input.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "platform/storage/prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/transition.h"
#include "play/bubble_manager.h"
#include "play/shooter_queue.h"
#include "screens/level/main_layer_manager.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

using enum GuideImages;

// The plan of what each panel teaches is docs/levels.md.
constexpr std::array<GuideLevel, 31> kGuideLevels{{
    {1, 1, kKeep},     {2, 2, kKeep},    {3, 8, kKeep},    {4, 4, kKeep},     {5, 6, kKeep},
    {8, 7, kKeep},     {9, 9, kKeep},    {10, 13, kKeep},  {18, 12, kKeep},   {20, 32, kKeep},
    {24, 11, kThree},  {29, 14, kKeep},  {38, 15, kKeep},  {48, 17, kKeep},   {50, 18, kKeep},
    {79, 16, kKeep},   {84, 19, kThree}, {90, 20, kThree}, {101, 21, kThree}, {114, 22, kThree},
    {141, 23, kTwo},   {163, 24, kTwo},  {181, 25, kTwo},  {201, 26, kTwo},   {215, 28, kTwo},
    {224, 29, kTwo},   {252, 30, kTwo},  {301, 31, kTwo},  {401, 33, kTwo},   {431, 34, kThree},
    {461, 35, kThree},
}};

/// The second panels, by the level's file number.
struct SecondPanel {
  int level_set;
  int panel;
};
// Keyed by file number, unlike `kGuideLevels`, which goes by level number. The entry {9, 10} makes
// panel 10 follow the first panel on file 9.
constexpr std::array<SecondPanel, 4> kSecondPanels{{{3, 3}, {5, 5}, {9, 10}, {301, 27}}};
/// The one second panel beyond the first chapter, with a guard of its own.
constexpr int kLateSecondPanel = 301;

const SecondPanel* SecondPanelOf(int level_set) {
  for (const SecondPanel& second : kSecondPanels) {
    if (second.level_set == level_set) return &second;
  }
  return nullptr;
}

constexpr float kGiftDelay = 1;
constexpr float kGiftFlight = 1.2f;
// Where the gift's flight ends, relative to the shooter's position.
const Vec3 kGiftAboveLauncher{0, 10, 0};
constexpr int kGiftBoosters = 3;
/// A player who holds this many colour boosters gets the flight but none more.
constexpr int kGiftCap = 10;

constexpr float kPulseSeconds = 0.3f;
const Vec3 kFingerSmall{0.8f, 0.8f, 1};
const Vec3 kFingerLarge{1, 1, 1};

// The marks are kept per panel, not per level.
bool WasShown(int panel) {
  return Prefs::Get().GetInt(G::guide(panel)) == 1;
}

void MarkShown(int panel) {
  Prefs::Get().SetInt(G::guide(panel), 1);
}

}  // namespace

// Does not ask whether the panel was shown before; initPanelData() opens the first panel whenever
// the level has an entry.
std::optional<GuideLevel> GuideOf(int level) {
  for (const GuideLevel& guide : kGuideLevels) {
    if (guide.level == level) return guide;
  }
  return std::nullopt;
}

int SecondGuidePanel(int level) {
  const SecondPanel* second = SecondPanelOf(LevelFileNumber(level));
  return second ? second->panel : 0;
}

std::string PanelGuide::PanelPath(int panel) {
  return "PanelGuide/Panel_" + std::to_string(panel);
}

BubbleManager& PanelGuide::manager() const {
  return *BubbleManager::Find();
}

void PanelGuide::OnStart() {
  // Raises the guards for a new sequence; Test() lowers each as it uses it.
  forth = isFirst = isFirstThird = true;
  colorBall = panleGive->FindChild("GuideImage");
  ImageTwo->SetActive(true);
  planeGuideBackStart->SetActive(true);
  ImageThree->SetActive(false);
  planeGuideBack->SetActive(false);
  initPanelData();
}

void PanelGuide::initPanelData() {
  const int level = Commondata.level_number;
  LevelSet = LevelFileNumber(level);
  const std::optional<GuideLevel> guide = GuideOf(level);
  if (!guide) {
    // MainLayerManager::MayPause() refuses while this is set, so a level without a tutorial has to
    // clear it or it could not be paused.
    manager().isGuide = false;
    object().SetActive(false);
    planeGuideBackStart->SetActive(false);
    return;
  }
  MarkShown(guide->panel);
  ShowPanel(guide->panel);
  if (guide->images != kKeep) {
    ImageTwo->SetActive(guide->images == kTwo);
    ImageThree->SetActive(guide->images == kThree);
  }
  if (level == 1) object().SetActive(true);
}

void PanelGuide::ShowPanel(int panel) {
  SceneObject* shown = Instantiate(Template(PanelPath(panel)), {.parent = &object()});
  // If nothing was created, `TempType` keeps its value and Test() has no new panel to destroy.
  if (!shown) return;
  shown->SetLocalScale(1);
  shown->SetLocalPosition(Vec3(0));
  TempType = shown;
}

bool PanelGuide::ShowSecondPanel(int panel) {
  // The false return makes Test() end the tutorial instead of waiting for a confirmation.
  if (WasShown(panel)) return false;
  MarkShown(panel);
  ShowPanel(panel);
  object().SetActive(true);
  aniClick->Play("GameSceneTarger");
  return true;
}

void PanelGuide::ClickTheYes() {
  // A second tap while the panel goes would start its going over and over.
  if (aniClick->IsPlaying("GameSceneTarger1")) return;
  AudioManager::Instance()->PlaySound(button_click);
  aniClick->Play("GameSceneTarger1");
}

void PanelGuide::Test() {
  // The old panel goes first, since ShowPanel() overwrites `TempType` and the reference to it
  // would be lost.
  if (TempType) {
    TempType->Destroy();
    TempType = nullptr;
  }
  bool open = false;
  if (LevelSet == kGiftLevel) {
    // The first pass opens the second panel, and the pass after its confirmation gives the gift.
    // If the second panel was shown in an earlier play, the tutorial closes on the first pass and
    // the gift is not reached.
    if (std::exchange(isFirst, false)) {
      open = ShowSecondPanel(SecondPanelOf(kGiftLevel)->panel);
    } else {
      GiveGift();
      open = true;
    }
  } else if (const SecondPanel* second = SecondPanelOf(LevelSet)) {
    bool& guard = second->level_set == kLateSecondPanel ? forth : isFirstThird;
    // The exchange lowers the guard on the first pass. After the second panel is confirmed, the
    // guard reads false, ShowSecondPanel() is skipped and the tutorial closes.
    open = std::exchange(guard, false) && ShowSecondPanel(second->panel);
  }
  if (!open) ClosePanel();
  if (Commondata.level_number == 1) {
    if (auto* panels = FindComponent<MainLayerManager>()) Show(*panels->panelFinger);
    // Keeps the level from being paused while the finger waits for a touch.
    manager().isFingerTouch = true;
  }
}

void PanelGuide::ClosePanel() {
  object().SetActive(false);
  manager().isGuide = false;
  planeGuideBackStart->SetActive(false);
}

// `isGuide` stays set during the flight, which lands 1 + 1.2 = 2.2 s after this call; complete()
// then clears it and hides everything.
void PanelGuide::GiveGift() {
  planeGuideBackStart->SetActive(false);
  panleGive->SetActive(true);
  const Vec3 launcher = manager().GetShooterPosition() + kGiftAboveLauncher;
  MoveTo(*colorBall, launcher, kGiftFlight).SetEase(Ease::kLinear).SetDelay(kGiftDelay).OnComplete([this] {
    complete();
  });
}

void PanelGuide::complete() {
  BubbleManager& level = manager();
  // The cap decides who receives boosters, not how many they end up with: a stock of 9 still earns
  // three, a stock of 10 earns none. The launcher is loaded with a colour booster either way.
  const bool below_cap = GameDataManager::Instance()->getNumClourBull() < kGiftCap;
  level.ChangeClourBallNum(below_cap ? kGiftBoosters : 0, 0);
  panleGive->SetActive(false);
  colorBall->SetActive(false);
  level.queue().ExchangeColorBull(BubbleKind::ColorBooster);
  object().SetActive(false);
  level.isGuide = false;
}

void PanelGuide::playSound() const {
  AudioManager::Instance()->PlaySound(dialog_show);
}

// --- The finger hint

void guideAncion::OnStart() {
  fingerTouch = object().FindChild("Sprite");
}

void guideAncion::OnUpdate() {
  BubbleManager* level = BubbleManager::Find();
  if (!level) return;
  const Ray ray = ui_camera->ScreenRay(Input::Get().PointerPosition());
  if (const std::optional<RayHit> hit = Raycast(ray); hit && hit->collider.object().tag == "touchzone") {
    // Raised here and not lowered again, so passing over the touch zone once is enough.
    level->isCanTouch = true;
  }
  // Waits just over 0.3 s between tweens that last 0.3 s, so each has ended before the next
  // begins. The first shrinks the finger to 0.8, the next brings it back to 1.
  if (dl <= kPulseSeconds) {
    dl += Time::Delta();
    return;
  }
  dl = 0;
  ScaleTo(*fingerTouch, isSmall ? kFingerLarge : kFingerSmall, kPulseSeconds).SetEase(Ease::kInOutSine);
  isSmall = !isSmall;
}

void EndAnimationAction::closeAnimationPanel() {
  const auto* image = object().Get<SpriteRenderer>();
  // Without a SpriteRenderer on it, the object stays as it is.
  if (image && object().IsActive()) object().SetActive(false);
}

}  // namespace orbly
