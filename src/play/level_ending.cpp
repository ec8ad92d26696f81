/*
 * Runs what follows once a level is decided. A win ends the shot in flight and then goes through
 * four timed steps: the board drops and scores, leftover shots or seconds fly off as bonus
 * bubbles, fireworks repeat, and finally the result is stored and the panel opens. The result
 * comes last because its stars depend on a score that the dropping board still raises. Running out
 * of shots or time only pauses and makes an offer; the loss itself is a separate call that may put
 * an interstitial before its panel.
 */
#include "play/level_ending.h"

#include <algorithm>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/base/random.h"
#include "play/bubble_manager.h"
#include "play/fall_effect.h"
#include "play/level_effects.h"
#include "play/level_goal.h"
#include "play/main_board.h"
#include "play/pressure_line.h"
#include "play/shooter_queue.h"
#include "play/shot_flight.h"
#include "play/top_markers.h"
#include "services/audio_manager.h"
#include "services/mobile_ads_manager.h"
#include "services/push_user_data.h"
#include "services/user_save_controller.h"

namespace orbly {
namespace {

constexpr float kSwirlSeconds = 0.8f;
constexpr float kSwirlScale = 50.29917f;
constexpr int kPressureBonusBubbles = 10;

/// Seconds from the win to each step of its sequence.
struct WinSchedule {
  float drop, bonus, fireworks, panel;
};

// The steps are all timed from the same moment, not one after another, so the values of a row must
// ascend to keep their order.
WinSchedule ScheduleOf(GameType type) {
  if (type == GameType::kTimed) return {0, 0.5f, 4, 7};
  if (type == GameType::kRotatingMonster) return {0, 3.5f, 6, 9};
  if (type == GameType::kTopClearing || type == GameType::kRescue) return {0, 4.5f, 10, 13};
  return {0.8f, 1.2f, 5, 9};
}

/// The pieces that a win pops where they stand instead of dropping them.
bool PopsAtWin(BubbleKind kind) {
  return IsScheme(kind) || IsWindmillCell(kind) || IsBounce(kind) || IsBombLauncherCell(kind);
}

/// Seconds between two bonus bubbles; all of them leave within three.
float BonusInterval(int num) {
  // Up to 42 bubbles keep the 0.07 second gap; 100 bubbles leave 0.03 apart. The lower bound of 1
  // avoids a division by zero.
  return std::min(0.07f, 3.0f / std::max(num, 1));
}

}  // namespace

int StarsFor(float score, float max_score) {
  // Each comparison adds 0 or 1: with a maximum of 900, a score of 650 passes 300 and 600 and
  // gives 2.
  return (score >= max_score / 3) + (score >= 2 * max_score / 3) + (score >= max_score);
}

void LevelEnding::winCallback() {
  won_ = Commondata.game_win_or_lose = true;
  level_.goal().MarkDecided();
  level_.ShowCombo(0);
  LocalRotateTo(*level_.stage().ShootPort, kNoRotation, 0.3f).OwnedBy(*this);
  // A shot still under way would land on a board that is falling.
  if (Bubble* shot = level_.flight().shot()) shot->RemoveForDespawn(true);
  level_.flight().End();
  if (auto* pressure = object().Get<PressureLine>()) pressure->Lift();

  const WinSchedule schedule = ScheduleOf(Commondata.current_game_type);
  After(schedule.drop, [this] { showNext0(); });
  After(schedule.bonus, [this] { showNext1(); });
  After(schedule.fireworks, [this] { showNext2(); });
  After(schedule.panel, [this] { showNext3(); });
  level_.PlaySound(AudioClip("win"));
  AudioManager::Instance()->PauseMusic();
}

void LevelEnding::showNext0() {
  level_.effects().Spawn("winWhitePrefab", {0, 0, 10}).DestroyAfter(0.3f);
  Commondata.game_is_pause = Commondata.game_is_end = true;
  AudioManager::Instance()->PlayMusic(AudioClip("win_end_bg"), 1);
  DropAllBull();
  level_.stage().sprite_animation->Shoot_win();
  if (auto* markers = object().Get<TopMarkers>()) {
    markers->ShowAll();
    Run(level_.effects().GameComplateFireWorkChain());
  }
}

void LevelEnding::DropAllBull() {
  level_.board().sub_boards().DropAll();
  BubbleGrid& grid = level_.grid();
  for (const Index cell : grid.OccupiedCells()) {
    Bubble* const bubble = grid.Get(cell);
    if (!bubble) continue;
    // Left in its cell, a board that is still turning would pop it in mid-fall.
    grid.Remove(cell);
    const bool pops = PopsAtWin(bubble->type);
    // Popped pieces borrow the plain bubble effect and earn no points here; dropped ones show
    // their own effect and score once each.
    level_.AddBullBoomEffect(pops ? BubbleKind::Color1 : bubble->type, bubble->position());
    if (pops) {
      bubble->object().Destroy();
    } else {
      bubble->object().GetOrAdd<FallEffect>();
      level_.ChangeFraction(G::bull_fraction);
    }
  }
}

void LevelEnding::showNext1() {
  level_.stage().panels->WinCall();
  BubbleManager::showAds();
  if (auto* markers = object().Get<TopMarkers>()) markers->TopBallANimtion();
  shooterAllBull();
}

void LevelEnding::shooterAllBull() {
  level_.queue().Clear();
  // The bonus is the unused part of the level: a timed target of 60 with 45 seconds used gives 15,
  // a pressure level gives a fixed 10, and other levels give their remaining shots.
  int num = kPressureBonusBubbles;
  if (Commondata.current_game_type == GameType::kTimed) {
    num = std::max(0, Commondata.current_target_quliity - Commondata.current_game_time);
    Commondata.current_game_time = Commondata.current_target_quliity;
  } else if (Commondata.current_game_type != GameType::kPressure) {
    num = std::max(0, Commondata.current_bull_number);
    // Done after the count is read, so that emptying the queue cannot cut the bonus.
    level_.queue().SetShotsLeft(0);
  }

  SceneObject& swirl = level_.effects().Spawn("xuanwo", level_.GetShooterPosition());
  ScaleTo(swirl, Vec3(kSwirlScale), kSwirlSeconds).SetEase(Ease::kInCubic);
  After(kSwirlSeconds, [this, num] { ShooterIng(num); });
  // The shrink waits for the growth, the launches and another half second: for 10 bubbles 0.8 +
  // 0.7 + 0.5 = 2 seconds. The swirl is destroyed only when it has shrunk.
  ScaleTo(swirl, Vec3(0), kSwirlSeconds)
      .SetEase(Ease::kInOutSine)
      .SetDelay(kSwirlSeconds + BonusInterval(num) * num + 0.5f)
      .OnComplete([&swirl] { swirl.Destroy(); });
}

void LevelEnding::ShooterIng(int num) {
  // Counts down, so the first bubble made gets the largest delay and the last one gets 0.
  for (int k = num; k >= 0; --k) {
    const BubbleKind color = getBullType(Random::Get().Between(1, 6));
    level_.queue()
        .GetShooterBubbleAtPosition(level_.GetShooterPosition(), color)
        .ShooterBall(BonusInterval(num) * k);
  }
}

void LevelEnding::showNext2() {
  level_.PlaySound(AudioClip("winhecai"));
  fireworks_ = Every(0, 0.5f, [this] { level_.effects().randomPlayFireWord(); });
}

void LevelEnding::showNext3() {
  fireworks_.Cancel();
  Manipulationdata();
  Commondata.UI_win_isvisble = true;
  level_.stage().panels->ShowWinPanel();
}

void LevelEnding::Manipulationdata() {
  GameDataManager& data = *GameDataManager::Instance();
  const int level = Commondata.level_number;
  const int stars = Commondata.current_game_star =
      StarsFor(Commondata.current_Fraction, Commondata.max_Fraction);
  data.AddHeartNumber(1);
  // Played again from its win panel, a level has a first win that no map has committed yet. Paid here, it
  // goes to the cloud record here, as the map's commit would have sent it.
  bool upload = data.CommitFirstWin() > 0;
  // Must precede the recording below, as the coins depend on the stars stored before this win.
  Commondata.current_level_add_coin = GameDataManager::getCanAddCoin(stars, data.getLevelStar(level));
  if (data.getLevelNumber() < level) {
    PushUserData::Instance()->Leaderboards();
    Commondata.dogcan_move = true;
    data.RecordFirstWin(level, stars);
  } else {
    // No map commit follows a replay, so its better stars go to the cloud record now.
    upload = data.AwardStars(level, stars) > 0 || upload;
  }
  // Set by a first win committed above or by stars gained in a replay; recording a new win does
  // not set it.
  if (!upload) return;
  if (UserSaveController* cloud = UserSaveController::Instance()) cloud->UpdateUserData();
}

void LevelEnding::loseCallback() {
  Commondata.game_win_or_lose = false;
  Commondata.game_is_pause = true;
  MobileAdsManager* const ads = MobileAdsManager::Instance();
  const bool with_video = ads && ads->IsRewardedVideoReady();
  if (Commondata.current_game_type == GameType::kTimed) {
    level_.stage().panels->ShowTimeOffer(with_video);
  } else {
    level_.stage().panels->ShowShotsOffer(with_video);
  }
}

void LevelEnding::CancerPlayBuy() {
  Commondata.game_win_or_lose = false;
  BubbleManager::showAds();
  level_.PlaySound(AudioClip("faild"));
  AudioManager::Instance()->PauseMusic();
  level_.stage().sprite_animation->Shoot_faild();
  level_.ShowCombo(0);

  const auto LoseCall = [this] { level_.stage().panels->ShowLosePanel(); };
  MobileAdsManager* const ads = MobileAdsManager::Instance();
  // With no interstitial ready, or one already marked as shown, the panel opens at once.
  if (!ads || !ads->IsInterstitialReady() || Commondata.isAdsShowed) return LoseCall();
  // Subscribed before showing, so that the close event cannot be missed; the panel then opens from
  // that event.
  ads->InterstitialClosed.AddOnce(*this, LoseCall);
  ads->ShowInterstitial();
  Commondata.isAdsShowed = true;
}

}  // namespace orbly
