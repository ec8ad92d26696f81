/*
 * Keeps two slots filled, the shooter and the bubble waiting behind it, and decides what goes into
 * each. `Load` is the main path: it pays out an owed streak reward or moves the waiting colour up,
 * then makes a new waiting bubble if shots allow. Bubbles are seldom carried from slot to slot; a
 * new one is made at the waiting place and sent along the path to the launcher. `Commondata` holds
 * the shot count and the owed reward, so the order in which these are read and cleared matters.
 */
#include "play/shooter_queue.h"

#include <algorithm>
#include <utility>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/storage/prefs.h"
#include "play/board_scroll.h"
#include "play/bubble_factory.h"
#include "play/bubble_manager.h"
#include "play/bullpath.h"
#include "play/level_effects.h"
#include "play/main_board.h"

namespace orbly {
namespace {

constexpr BubbleKind kAnyColor = BubbleKind::None;
constexpr int kLowShotsWarning = 10;

void Discard(Ref<Bubble>& slot) {
  // The slot is emptied before the bubble is despawned, and an empty slot is left alone.
  if (Bubble* bubble = std::exchange(slot, nullptr)) bubble->RemoveForDespawn(false);
}

void StandStill(Bubble& bubble, Vec3 position) {
  // Running tweens go first, or they would overwrite the position and scale set below. The scale
  // is set because the bubble may still be growing from `MakeNext`.
  KillTweens(bubble.object());
  bubble.object().SetPosition(position);
  bubble.object().SetLocalScale({kBubbleScale, kBubbleScale, 1});
}

// The very first shot of the game has the colour that the finger hint points at.
BubbleKind FirstColor() {
  // Asking uses the colour up: the preference is written at once, and later calls return
  // `kAnyColor`.
  if (Commondata.level_number != 1 || Prefs::Get().GetInt(G::guide_shooter) != 0) return kAnyColor;
  Prefs::Get().SetInt(G::guide_shooter, 1);
  return BubbleKind::Color3;
}

BubbleKind PickFrom(const CellGrid* grid) {
  return grid ? Bubble::GetRandomColorFromList(grid->GetAllUniqueTypes()) : BubbleKind::None;
}

}  // namespace

bool ShooterQueue::IsSpent() const {
  // An owed streak reward is still a shot to come, so the queue is not spent even with a count of
  // 0 and both slots empty.
  return Commondata.current_bull_number <= 0 && !shooter_ && !next_ && Commondata.Combo_RewardBull == 0;
}

void ShooterQueue::SetShotsLeft(int shots) {
  Commondata.current_bull_number = std::max(shots, 0);
  level_.hud().ShowShotCount();
}

Vec3 ShooterQueue::GetNextPosition() const {
  return level_.stage().bullbegin->Position();
}

void ShooterQueue::Load() {
  const GameType type = Commondata.current_game_type;
  // An empty board is about to be won, except on a monster drop level: there the shots must be able to run
  // out.
  if (level_.grid().Count() == 0 && !IsMonsterDrop(type)) return;
  if (HasUnlimitedShots(type)) LoadShoottype_one();
  if (CountsShots(type)) LoadShoottype_two();
}

void ShooterQueue::LoadShoottype_one() {
  // `MoveNextUp` reads `next_`, so the slot has to be filled first.
  if (!next_) MakeNext(kAnyColor);
  if (!LoadStreakReward(BubbleKind::LineReward)) MoveNextUp();
  MakeNext(kAnyColor);
  RewardAdsGiveBubble();
}

void ShooterQueue::LoadShoottype_two() {
  // Only a load that finds no waiting bubble takes a shot off here. From 10 shots the first load
  // leaves 9: one bubble goes to the shooter, and the one shown waiting is still among the 9.
  if (!next_ && Commondata.current_bull_number > 0) {
    MakeNext(FirstColor());
    SetShotsLeft(Commondata.current_bull_number - 1);
  }
  if (Commondata.current_bull_number == kLowShotsWarning) level_.PlaySound(AudioClip("reciprocal_tenball"));
  // The reward is tried first, so it loads even when no bubble is waiting. If one is waiting it
  // stays there, and an advertisement reward is left for a later load.
  if (LoadStreakReward(BubbleKind::BombReward) || !next_) return;
  MoveNextUp();
  // `MoveNextUp` copied only the type, so the old bubble must go; with no shots left the slot then
  // stays empty.
  Discard(next_);
  if (Commondata.current_bull_number > 0) MakeNext(kAnyColor);
  RewardAdsGiveBubble();
}

bool ShooterQueue::LoadStreakReward(Bubble::Type reward) {
  // Cleared as it is read, so one streak pays out once.
  const bool owed = std::exchange(Commondata.Combo_RewardBull, 0) == 1;
  const PlayStage& stage = level_.stage();
  stage.fiveshooteffect->SetActive(owed);
  if (!owed) return false;
  level_.ShowCombo(5);
  BringIn(reward);
  level_.createEffect(reward == BubbleKind::BombReward ? G::getsmallboom : G::getlineboom,
                      stage.hugePopEffectpos->Position());
  stage.sprite_animation->Shoot_Five();
  level_.PlaySound(AudioClip("fiveShoot"));
  return true;
}

void ShooterQueue::MoveNextUp() {
  // A colour that has left the main grid is drawn again, so the player is not handed a bubble with
  // nothing there to match. `next_` must not be null.
  const bool still_on_board = std::ranges::count(level_.grid().GetAllUniqueTypes(), next_->type) > 0;
  BringIn(still_on_board ? next_->type : kAnyColor);
}

void ShooterQueue::BringIn(Bubble::Type type) {
  ReplaceShooter(GetNextPosition(), type);
  level_.stage().bull_path->move(shooter_->object(), bullpath::Way::kToLauncher);
}

void ShooterQueue::MakeNext(Bubble::Type type) {
  Discard(next_);
  next_ = GetShooterBubbleAtPosition(GetNextPosition(), type);
  SceneObject& bubble = next_->object();
  // The full size is read before the scale drops to 0, as it is the target of the growth.
  const Vec3 full_size = bubble.LocalScale();
  bubble.SetLocalScale(0);
  ScaleTo(bubble, full_size, 0.3f).SetEase(Ease::kOutBack);
}

void ShooterQueue::ReplaceShooter(Vec3 position, Bubble::Type type) {
  Discard(shooter_);
  shooter_ = GetShooterBubbleAtPosition(position, type);
}

// With a shooter in place only the waiting slot is filled, and the count is not lowered for it.
void ShooterQueue::Refill() {
  if (!level_.shooter()) {
    level_.LoadShooterBubble();
  } else if (!next_ && Commondata.current_bull_number > 0) {
    MakeNext(kAnyColor);
  }
}

Bubble* ShooterQueue::TakeShooter() {
  Bubble* const shot = std::exchange(shooter_, nullptr);
  // Still on its way from the slot, it would fly beside the line that the player aimed along.
  if (shot) StandStill(*shot, level_.GetShooterPosition());
  return shot;
}

void ShooterQueue::Clear() {
  Discard(shooter_);
  Discard(next_);
}

Bubble& ShooterQueue::GetShooterBubbleAtPosition(Vec3 position, Bubble::Type type) {
  return MakeShooterBubble(type == kAnyColor ? GetBubbleTypes() : type, position, object());
}

Bubble::Type ShooterQueue::GetBubbleTypes() const {
  const CellGrid* first = &level_.grid();
  if (IsRoundBoard(Commondata.current_game_type) || !Commondata.moveModeAlive) return PickFrom(first);

  const SubBoards& sub_boards = level_.board().sub_boards();
  const SubBoard* const lowest = sub_boards.Lowest();
  const CellGrid* second = lowest ? &lowest->boxGrid() : nullptr;
  const int sub_board_depth = Commondata.current_game_addType == BoardVariant::kHangingBox
                                  ? level_.scroll().HangingBoxDepth()
                                  : sub_boards.rowOfMoveR() + 2;
  // The grid that reaches lower is asked first, the other is the fallback. With `rowOfMoveR()` at
  // 9 the depth is 11: a main board of 11 rows yields to the sub-board, one of 12 does not. A
  // missing sub-board gives `None` and falls through to the main grid.
  if (sub_board_depth >= level_.scroll().current_max_rows()) std::swap(first, second);
  const BubbleKind color = PickFrom(first);
  return color != BubbleKind::None ? color : PickFrom(second);
}

void ShooterQueue::ExchangeBull() {
  if (!shooter_ || !next_ || IsSpecialShot(shooter_->type)) return;
  // After the swap each bubble is put back where it was standing, then sent to its new place.
  std::swap(shooter_, next_);
  StandStill(*shooter_, GetNextPosition());
  StandStill(*next_, level_.GetShooterPosition());
  level_.stage().bull_path->move(shooter_->object(), bullpath::Way::kToLauncher);
  level_.stage().bull_path->move(next_->object(), bullpath::Way::kBack);
  level_.PlaySound(AudioClip("exchange"));
  GameDataManager::Instance()->setExchangeNumber();
}

void ShooterQueue::ExchangeShootBull(Bubble::Type tag) {
  // With a booster loaded, `tag` is ignored and the replaced colour returns, so a second press
  // undoes the first.
  if (shooter_ && IsBooster(shooter_->type)) {
    ReplaceShooter(level_.GetShooterPosition(), bubble_tag_);
  } else {
    ExchangeColorBull(tag);
  }
}

void ShooterQueue::ExchangeColorBull(Bubble::Type tag) {
  if (!shooter_) return;
  // A booster replacing a booster must not be remembered, or undoing it would bring back a booster
  // instead of the colour.
  if (!IsBooster(shooter_->type)) bubble_tag_ = shooter_->type;
  ReplaceShooter(level_.GetShooterPosition(), tag);
  level_.createEffect(tag == BubbleKind::CleanBooster ? G::getCleanboom : G::getColorboom,
                      level_.stage().hugePopEffectpos->Position());
  level_.PlaySound(AudioClip("getballeffect"));
}

void ShooterQueue::RewardAdsGiveBubble() {
  if (!std::exchange(level_.AdsReward, false)) return;
  // Stays set until `OnAdsRewardComplete`, about 3.6 seconds later: 2 for the box, 0.8 of delay
  // and 0.8 of flight.
  level_.isGuide = true;
  constexpr Vec3 kGiftPosition{0, -110, 0};
  constexpr float kOpensAfter = 2;
  level_.effects().Spawn("AdsRewardBox", kGiftPosition).DestroyAfter(kOpensAfter + 0.5f);
  After(kOpensAfter, [this, kGiftPosition] {
    SceneObject& gift = level_.effects().Spawn("RewardBubble", kGiftPosition);
    MoveTo(gift, kGiftPosition + Vec3(0, 200, 0), 0.2f).SetEase(Ease::kLinear);
    MoveTo(gift, level_.GetShooterPosition() + Vec3(0, 40, 0), 0.8f)
        .SetEase(Ease::kLinear)
        .SetDelay(0.8f)
        .OnComplete([this, &gift] {
          gift.Destroy();
          OnAdsRewardComplete();
        });
  });
}

void ShooterQueue::OnAdsRewardComplete() {
  level_.isGuide = false;
  level_.ChangeCleanBallNum(1, 0);
  ExchangeColorBull(BubbleKind::CleanBooster);
}

void ShooterQueue::playSpcialBallAnimation(std::function<void()> done) {
  // `done` runs on both paths: at once when nothing is owed, otherwise after 1.9 seconds of
  // waiting and 1.9 of flight.
  if (!std::exchange(reward_is_special_ball_, false)) return done();
  constexpr float kSeconds = 1.9f;
  level_.PlaySound(AudioClip("reward_sound"));
  After(kSeconds, [this, done = std::move(done)] {
    const bool timed = Commondata.current_game_type == GameType::kTimed;
    Bubble& reward =
        GetShooterBubbleAtPosition(Vec3(0), timed ? BubbleKind::LineReward : BubbleKind::BombReward);
    reward.object().sorting_offset = 1;
    const std::vector<Vec3> way{{0, 200, 0}, {130, 0, 0}, level_.GetShooterPosition()};
    FollowPath(reward.object(), way, kSeconds, {.resolution = 5}).OnComplete([this, &reward, done] {
      // The reward takes the slot before `done` runs, so whatever follows finds it loaded.
      RewardBallComplete(reward);
      done();
    });
  });
}

void ShooterQueue::RewardBallComplete(Bubble& reward) {
  Discard(shooter_);
  shooter_ = reward;
  // This bobbing has no end of its own; `TakeShooter` stops it through `StandStill` before the
  // shot is fired.
  MoveYTo(reward.object(), reward.position().y + 20, 0.2f).SetLoops(Tween::kForever, LoopStyle::kYoyo);
}

}  // namespace orbly
