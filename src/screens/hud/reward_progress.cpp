/*
 * Runs the combo bar on two flags, `out_of_view_` and `decrease`. `setValue` brings the bar in,
 * fills it or starts the drain; `OnUpdate` then lowers the fill frame by frame and sends the bar
 * out at zero. A new streak during the drain stops it and refills the bar where it stands.
 */
#include "screens/hud/reward_progress.h"

#include "model/commondata.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr int kFirstLevelWithBar = 3;
constexpr int kFirstShownStreak = 2;
constexpr int kFirstNumberedStreak = 3;
constexpr int kFullStreak = 5;
constexpr float kDrainPerSecond = 0.5f;

float FillFor(int streak) {
  return static_cast<float>(streak) / kFullStreak;
}

}  // namespace

void RewardProgress::setValue(int number) {
  if (Commondata.level_number < kFirstLevelWithBar) return;
  decrease = false;
  if (number == 0 && !out_of_view_) {
    decreaseReaward();
  } else if (number >= kFirstShownStreak && out_of_view_) {
    SlideIn();
  } else {
    // A streak of 1, or a 0 while the bar is out, also lands here: the fill is set, but the bar
    // does not move.
    pro->SetValue(FillFor(number));
    ShowStreak(number);
  }
}

const RewardProgress::Skin& RewardProgress::skin() const {
  return Commondata.current_game_type == GameType::kTimed ? timed_skin : usual_skin;
}

void RewardProgress::checkStreakImage() {
  foreSprite->sprite = skin().fill;
  backSprite->sprite = skin().background;
  streakSprite->sprite = skin().caption;
}

void RewardProgress::SlideIn() {
  checkStreakImage();
  // Whatever the streak, the bar enters as for 2, filled to 2/5.
  ShowStreak(kFirstShownStreak);
  pro->SetValue(FillFor(kFirstShownStreak));
  ani->Play("rewardProgress");
  out_of_view_ = false;
}

void RewardProgress::ShowStreak(int number) {
  if (number > kFullStreak) return;
  if (number < kFirstNumberedStreak) {
    streakNumber->sprite = {};
    return;
  }
  // Streaks 3, 4 and 5 map to the indices 0, 1 and 2.
  streakNumber->sprite = skin().numbers[static_cast<std::size_t>(number - kFirstNumberedStreak)];
  spriteImage->Play();
  if (number == kFullStreak - 1) {
    progressTween->Play();
    smallParticle->SetActive(true);
  } else if (number == kFullStreak) {
    bigParticle->SetActive(true);
  }
}

void RewardProgress::decreaseReaward() {
  smallParticle->SetActive(false);
  bigParticle->SetActive(false);
  progressTween->Stop();
  // The pulse may stop midway, so the scale is put back.
  progressTween->object().SetLocalScale(1);
  decrease = true;
}

void RewardProgress::OnUpdate() {
  if (!decrease) return;
  // A full bar drains in two seconds.
  pro->SetValue(pro->value() - kDrainPerSecond * Time::Delta());
  if (pro->value() > 0) return;
  decrease = false;
  if (!out_of_view_) moveToOut();
}

void RewardProgress::moveToOut() {
  ani->Play("rewardProgressOut");
  out_of_view_ = true;
}

}  // namespace orbly
