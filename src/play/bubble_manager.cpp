/*
 * A level is set up, driven frame by frame and offered to the pieces through one object, which
 * forwards most calls to the component in charge. LoadNextLevel clears the shared Commondata,
 * loads the level, replaces the attempt with its components and then builds the board, which
 * already needs them. The grid and the main board belong to this object and are reset between
 * levels, while what hangs on the attempt is thrown away with it.
 */
#include "play/bubble_manager.h"

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "model/levels.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "play/aim.h"
#include "play/board_builder.h"
#include "play/board_scroll.h"
#include "play/bubble_factory.h"
#include "play/level_backdrop.h"
#include "play/level_effects.h"
#include "play/level_ending.h"
#include "play/level_goal.h"
#include "play/main_board.h"
#include "play/monster_drop.h"
#include "play/pressure_line.h"
#include "play/shooter_queue.h"
#include "play/shot_flight.h"
#include "play/top_markers.h"
#include "services/audio_manager.h"
#include "services/mobile_ads_manager.h"

namespace orbly {
namespace {

// The weight per bubble is lowered by 100 before level 10; from there on it is raised by 100 on
// timed levels and lowered by 50 on others. Twenty bubbles on level 5 give 20 *
// (each_bull_fraction - 100), and an empty board gives 0.
void setMaxFraction(int bubbles) {
  float weight = G::each_bull_fraction;
  if (Commondata.level_number < 10) {
    weight -= 100;
  } else {
    weight += Commondata.current_game_type == GameType::kTimed ? 100 : -50;
  }
  Commondata.max_Fraction = weight * bubbles;
}

}  // namespace

BubbleManager* BubbleManager::Find() {
  // Gives null when the current level is of another class.
  return dynamic_cast<BubbleManager*>(Level::Find());
}

void BubbleManager::OnStart() {
  InitAds();
  // Both must be found before LoadNextLevel, which resets them without a check.
  grid_ = object().Get<BubbleGrid>();
  board_ = object().Get<MainBoard>();
  playBgAndMusic();
  LoadNextLevel();
}

void BubbleManager::OnUpdate() {
  const bool playing = !Commondata.game_is_pause && !iswinorlose();
  // The goal advances even while the guide is up; it is the aiming that waits for the guide to
  // close.
  if (playing) goal_->Advance(Time::Delta());
  // Asked a second time because Advance may just have ended the level, and a finished level must
  // not take another shot.
  if (playing && !isGuide && !iswinorlose()) {
    aim_->UpdateTouch();
  } else {
    aim_->HideGuide();
  }
}

void BubbleManager::InitAds() {
  MobileAdsManager* const ads = MobileAdsManager::Instance();
  if (ads && !ads->IsInterstitialReady()) ads->RequestInterstitial();
  // The flag is cleared on even-numbered levels and carried over on odd ones.
  if (Commondata.level_number % 2 == 0) Commondata.isAdsShowed = false;
}

void BubbleManager::showAds() {
  if (auto* ads = MobileAdsManager::Instance()) ads->ShowBannerAds(BannerAnchor::kLowerCenter);
}

void BubbleManager::DestroyAdsView() {
  if (auto* ads = MobileAdsManager::Instance()) ads->HideBannerAds();
}

void BubbleManager::PlayLevelMusic() {
  const AudioClip tune("gamebgclip" + std::to_string(BackdropOf(Commondata.level_number).music));
  AudioManager::Instance()->PlayMusic(tune, 1);
}

void BubbleManager::playBgAndMusic() {
  PlayLevelMusic();
  if (background_) background_->Destroy();
  const Template background("Prefabs/BG" + std::to_string(BackdropOf(Commondata.level_number).background));
  background_ = Instantiate(background, {.parent = stage_.game_bg});
}

void BubbleManager::LoadNextLevel() {
  // A win has replaced the level's tune by its own.
  if (ending_ && ending_->won()) PlayLevelMusic();
  // Comes before the load, so that nothing the load puts into Commondata is wiped again.
  initData();
  Levels* const levels = Levels::Instance();
  levels->LoadLevelData(Commondata.level_number);
  const LevelData* const cells = levels->GetLevel(0);
  // What the settings of an earlier level left behind is no goal of this one.
  if (!cells) Commondata.current_game_type = GameType::kNone;

  // The game type must be settled by now, because it decides which extra components are added. The
  // attempt is made even when the level failed to load, since OnUpdate uses its goal and aim
  // unchecked.
  BeginAttempt();
  grid_->Reset();
  board_->Reset(*this, scroll_->ball_parent());
  // Placing a bubble goes through the queue, the flight and the attempt, so the build has to
  // follow BeginAttempt.
  setMaxFraction(cells ? BuildBoard(*this, *cells) : 0);
  // Reads the row count, so it has to follow the build.
  scroll_->RaiseIntoView();

  stage_.fiveshooteffect->SetActive(false);
  stage_.sprite_animation->Shoot_begin();
  hud().ResetForLevel();
  if (cells) {
    ShowLevelTarget();
  } else {
    // Pausing keeps OnUpdate from advancing the goal or reading touches on a level that has no
    // board.
    Commondata.game_is_pause = true;
    stage_.panels->ShowLoadFailure();
  }
}

// The game type is not cleared here; LoadNextLevel resets it when there is no level to set it.
void BubbleManager::initData() {
  Commondata.current_Fraction = Commondata.max_Fraction = 0;
  Commondata.Combo_number = Commondata.Combo_RewardBull = 0;
  Commondata.current_game_star = Commondata.current_level_add_coin = 0;
  Commondata.current_bull_number = Commondata.current_game_time = 0;
  Commondata.game_is_pause = Commondata.game_is_end = false;
  Commondata.time_model_show = true;
  Commondata.current_game_addType = BoardVariant::kPlain;
  Commondata.moveModeAlive = false;
}

void BubbleManager::BeginAttempt() {
  if (attempt_) {
    // Switched off first, so that the old components are inactive even if the destruction itself
    // comes later.
    attempt_->SetActive(false);
    attempt_->Destroy();
  }
  attempt_ = NewObject("Attempt");
  effects_ = attempt_->Add<LevelEffects>(*this);
  goal_ = attempt_->Add<LevelGoal>(*this);
  ending_ = attempt_->Add<LevelEnding>(*this);
  scroll_ = attempt_->Add<BoardScroll>(*this);
  queue_ = attempt_->Add<ShooterQueue>(*this);
  aim_ = attempt_->Add<Aim>(*this);
  flight_ = attempt_->Add<ShotFlight>(*this);

  const GameType type = Commondata.current_game_type;
  // These extras exist on certain game types alone, so code that looks them up must expect null,
  // as BoardScroll does.
  if (type == GameType::kTopClearing) attempt_->Add<TopMarkers>(*this);
  // After the flight, so that in each fixed step the shot moves before the board sinks.
  if (type == GameType::kPressure) attempt_->Add<PressureLine>(*this);
  if (IsMonsterDrop(type)) attempt_->Add<MonsterDrop>(*this);
}

void BubbleManager::ShowLevelTarget() {
  const GameType type = Commondata.current_game_type;
  // While isGuide is set, OnUpdate keeps the guide line hidden and reads no touch. Other game
  // types can be aimed at once.
  isGuide = CountsShots(type) || HasUnlimitedShots(type);
  if (isGuide) stage_.panels->ShowLevelTarget(type);
}

void BubbleManager::ChangeCleanBallNum(int num, int price) {
  GameDataManager::Instance()->setNumCleanBull(num, price);
  hud().ShowBoosterCounts();
}

void BubbleManager::ChangeClourBallNum(int num, int price) {
  GameDataManager::Instance()->setNumClourBull(num, price);
  hud().ShowBoosterCounts();
}

void BubbleManager::ChangeFraction(float Add_score) {
  Commondata.current_Fraction += Add_score;
  hud().ShowScore();
}

void BubbleManager::LoadShooterBubble() {
  // The flight is closed even when the level is over; it is the next bubble that is then withheld.
  flight_->End();
  if (!iswinorlose()) queue_->Load();
}

// A shot in flight comes before the bubble in the launcher, so the rules that resolve a hit see
// the bubble that made it.
Bubble* BubbleManager::shooter() const {
  return flight_->shot() ? flight_->shot() : queue_->shooter();
}

Bubble& BubbleManager::GetOneBubbleAtPosition(Vec3 position, Bubble::Type type) {
  // None asks the queue for a kind. It is settled here, so that the flight is told the same kind
  // that is then built.
  const Bubble::Type kind = type == BubbleKind::None ? queue_->GetBubbleTypes() : type;
  flight_->NotePiece(kind);
  // Made under the attempt, so a bubble that stays there is destroyed along with it.
  return MakeBoardBubble(kind, position, *attempt_);
}

void BubbleManager::PlaySound(AudioClip clip) {
  AudioManager::Instance()->PlaySound(clip);
}

Vec3 BubbleManager::GetShooterPosition() const {
  return stage_.bullend->Position();
}
Vec3 BubbleManager::LauncherPosition() const {
  return stage_.shoot_point->Position();
}
Vec3 BubbleManager::TargetIconPosition() const {
  return hud().TargetIconPosition();
}
Board& BubbleManager::main_board() {
  return *board_;
}
const LBRect& BubbleManager::bounds() const {
  return scroll_->bounds();
}
Sprite BubbleManager::getBubbleSprite(Bubble::Type type) const {
  return BubbleSprite(type);
}
Bubble* BubbleManager::next() const {
  return queue_->next();
}

bool BubbleManager::fired() const {
  return flight_->fired();
}
bool BubbleManager::costCoin() const {
  return flight_->costCoin();
}
ShotSteering& BubbleManager::steering() {
  return flight_->steering();
}
// Ends the flight without loading another bubble, unlike LoadShooterBubble.
void BubbleManager::ConsumeShot() {
  flight_->End();
}
void BubbleManager::LoseShot() {
  flight_->Miss();
}

void BubbleManager::GetMoveDistance() {
  scroll_->GetMoveDistance();
}
void BubbleManager::resetLayerBuyAdd() {
  scroll_->resetLayerBuyAdd();
}

void BubbleManager::setTargetCurNum(int num) {
  goal_->setTargetCurNum(num);
}
int BubbleManager::Target_current_number() const {
  // Answers 0 before the first attempt exists; the neighbouring goal calls need an attempt.
  return goal_ ? goal_->Target_current_number() : 0;
}
int BubbleManager::Target_quantity() const {
  return goal_->Target_quantity();
}
bool BubbleManager::iswinorlose() const {
  return goal_->iswinorlose();
}

void BubbleManager::AddBullBoomEffect(Bubble::Type type, Vec3 position) {
  effects_->AddBullBoomEffect(type, position);
}
void BubbleManager::createEffect(int effect, Vec3 position) {
  effects_->createEffect(effect, position);
}
void BubbleManager::showAfterRemove(Vec3 position, float time) {
  effects_->showAfterRemove(position, time);
}
void BubbleManager::ShowPraise(Vec3 position) {
  effects_->ShowPraise(position);
}
void BubbleManager::ShowCombo(int streak) {
  hud().ShowCombo(streak);
}
void BubbleManager::ShowShotCountChange(int change) {
  hud().ShowShotCountChange(change);
}

}  // namespace orbly
