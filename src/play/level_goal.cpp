/*
 * Decides when the level is won or has run out. Frame time is gathered until a check is due; the
 * check advances the clock in timed levels, asks whether the level is won and, failing that,
 * whether time or shots are gone, and hands the outcome to the ending. After a purchase, the time
 * or the shots are refilled here so that play can go on.
 */
#include "play/level_goal.h"

#include <utility>

#include "model/commondata.h"
#include "play/bubble_manager.h"
#include "play/level_ending.h"
#include "play/shooter_queue.h"

namespace orbly {
namespace {

constexpr float kCheckPeriod = 0.1f;
constexpr int kCountdownSeconds = 10;
constexpr int kBoughtSeconds = 20;
constexpr int kBoughtShots = 5;

// Counted in one frame's time per check, so it lasts several times as long: what is still falling gets to
// count.
float OutOfShotsGrace(GameType type) {
  if (type == GameType::kTopClearing) return 0.2f;
  return IsMonsterDrop(type) ? 0.5f : 0.3f;
}

}  // namespace

LevelGoal::LevelGoal(BubbleManager& level) : level_(level), target_(Commondata.current_target_quliity) {}

void LevelGoal::setTargetCurNum(int num) {
  progress_ += num;
  level_.hud().ChangeNumLabel();
}

void LevelGoal::Advance(float frame_seconds) {
  since_check_ += frame_seconds;
  if (since_check_ <= kCheckPeriod) return;
  const float time = std::exchange(since_check_, 0.0f);
  if (level_.costCoin()) WinOrLose(time, frame_seconds);
}

void LevelGoal::WinOrLose(float time, float frame_seconds) {
  const GameType type = Commondata.current_game_type;
  if (type == GameType::kTimed) RunClock(time);

  // Winning is tested first, so a board cleared as the last second ends counts as a win.
  if (IsWon()) {
    if (IsRoundBoard(type)) level_.PlaySound(AudioClip("dropMonster"));
    level_.ending().winCallback();
  } else if (type == GameType::kTimed && progress_ >= target_) {
    level_.PlaySound(AudioClip("timeover"));
    level_.ending().loseCallback();
  } else if (CountsShots(type) && HasRunOutOfShots(frame_seconds)) {
    level_.ending().loseCallback();
  }
}

void LevelGoal::RunClock(float time) {
  since_second_ += time;
  if (since_second_ < 1) return;
  since_second_ = 0;
  setTargetCurNum(1);
  Commondata.current_game_time = progress_;
  // With a target of 60 the sound plays from second 50 on.
  if (target_ - progress_ <= kCountdownSeconds) level_.PlaySound(AudioClip("daojishi"));
}

bool LevelGoal::IsWon() const {
  const int bubbles = level_.grid().Count();
  switch (Commondata.current_game_type) {
    case GameType::kTimed:
    case GameType::kPressure:
      return bubbles == 0;
    case GameType::kTopClearing:
    case GameType::kRescue:
      return progress_ >= target_ || bubbles == 0;
    case GameType::kRotatingMonster:
    case GameType::kEnergyCore:
      // One piece may remain: the win comes at a count of 1 or 0.
      return bubbles < 2;
    case GameType::kMonsterDrop:
    case GameType::kTigerDrop:
    case GameType::kDragonDrop:
      return progress_ >= target_;
    default:
      return false;
  }
}

bool LevelGoal::HasRunOutOfShots(float frame_seconds) {
  if (level_.fired() || !level_.queue().IsSpent()) return false;
  // At 60 frames a second each check adds about 0.017, so a grace of 0.3 takes some 19 checks, or
  // about two seconds.
  out_of_shots_for_ += frame_seconds;
  if (out_of_shots_for_ <= OutOfShotsGrace(Commondata.current_game_type)) return false;
  out_of_shots_for_ = 0;
  return true;
}

void LevelGoal::resetbuyTimeData() {
  BubbleManager::DestroyAdsView();
  // The local target and the shared one change together, and progress restarts at 0, so the clock
  // runs the full 20 seconds.
  target_ = Commondata.current_target_quliity = kBoughtSeconds;
  progress_ = Commondata.current_game_time = 0;
  Commondata.time_model_show = true;
}

void LevelGoal::resetbuyBallData() {
  BubbleManager::DestroyAdsView();
  level_.queue().SetShotsLeft(kBoughtShots);
  level_.LoadShooterBubble();
}

}  // namespace orbly
