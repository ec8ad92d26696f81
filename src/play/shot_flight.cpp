#include "play/shot_flight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigid_body_2d.h"
#include "play/aim.h"
#include "play/board_builder.h"
#include "play/bubble_manager.h"
#include "play/level_effects.h"
#include "play/main_board.h"
#include "play/shooter_queue.h"

namespace orbly {
namespace {

constexpr float kShotColliderRadius = 18;
constexpr float kLostBelowY = -310;
constexpr float kEnergyCoreCeilingY = 340;
// Ten seconds: twice what the flattest shot needs to go up a round board and down again.
constexpr int kLongestFlight = 500;
constexpr float kBackOffStep = 2;
constexpr int kLongestBackOff = 64;

bool IsRound() {
  return IsRoundBoard(Commondata.current_game_type);
}

/// Where on its way from `from` to `to` the shot first came within reach of the bubble at `center`.
Vec2 TouchPoint(Vec2 from, Vec2 to, Vec2 center) {
  const float reach = 2 * G::radius * collisionEpsilon;
  const Vec2 way = to - from;
  const Vec2 start = from - center;
  const float a = glm::dot(way, way);
  const float b = 2 * glm::dot(start, way);
  const float c = glm::dot(start, start) - reach * reach;
  const float discriminant = b * b - 4 * a * c;
  // Already touching at the start: the bubble came to the shot, on a board that turns or swings.
  if (a == 0 || c <= 0 || discriminant < 0) return to;
  const float share = (-b - std::sqrt(discriminant)) / (2 * a);
  return from + std::clamp(share, 0.f, 1.f) * way;
}

}  // namespace

void ShotFlight::NotePiece(BubbleKind kind) {
  have_scheme_ |= IsScheme(kind);
  needs_body_ |= have_scheme_ || IsWindmill(kind) || IsBounce(kind) || IsLaser(kind) || IsEnergyTrack(kind) ||
                 kind == BubbleKind::EnergyCore;
}

void ShotFlight::StartFire() {
  Bubble* const shot = level_.queue().TakeShooter();
  if (!shot) return;
  shot_ = shot;
  fired_ = true;
  steps_flown_ = 0;
  steering_ = {};
  SetDirection(level_.aim().Direction());
  steering_.BouncePosition = shot->position();
  tuowei_effect_ = level_.effects().Attach("tuowei", *shot);
  if (needs_body_) GiveBody(*shot);

  constexpr std::array kSounds{"shoot03", "shoot01", "shoot02", "shoot03"};
  level_.PlaySound(AudioClip(Random::Get().Pick(kSounds)));
  PayForShot(shot->type);
}

void ShotFlight::PayForShot(BubbleKind kind) {
  GameDataManager& data = *GameDataManager::Instance();
  if (kind == BubbleKind::CleanBooster) {
    level_.ChangeCleanBallNum(-1, 0);
    data.setCleanNumber();
  } else if (kind == BubbleKind::ColorBooster) {
    level_.ChangeClourBallNum(-1, 0);
    data.setRainbowNumber();
  } else if (IsReward(kind)) {
    level_.hud().DrainCombo();
  } else if (CountsShots(Commondata.current_game_type)) {
    level_.queue().SetShotsLeft(Commondata.current_bull_number - 1);
  }
  if (!std::exchange(heart_spent_, true)) data.AddHeartNumber(-1);
  data.setShootNumber();
}

void ShotFlight::GiveBody(Bubble& shot) const {
  SceneObject& object = shot.object();
  object.layer = G::ShooterLayer;
  auto& body = object.GetOrAdd<RigidBody2D>();
  body.gravity_scale = 0;
  body.mass = 0;
  body.freeze_rotation = true;
  body.continuous = true;
  object.GetOrAdd<CircleCollider2D>().radius = kShotColliderRadius;
  shot.isShooter = true;
}

void ShotFlight::SetDirection(Vec2 direction) {
  steering_._dx = direction.x;
  steering_._dy = direction.y;
}

void ShotFlight::End() {
  if (tuowei_effect_) tuowei_effect_->Destroy();
  shot_ = nullptr;
  fired_ = false;
}

void ShotFlight::Miss() {
  Commondata.Combo_number = 0;
  level_.ShowCombo(0);
  level_.LoadShooterBubble();
}

void ShotFlight::Lose() {
  if (shot_) shot_->RemoveForDespawn(false);
  Miss();
}

void ShotFlight::OnFixedStep() {
  if (!fired_) return;
  if (!IsAlive(shot_) || ++steps_flown_ > kLongestFlight || direction() == Vec2(0)) return Lose();
  Bubble& shot = *shot_;
  // The flight alone moves the shot, whatever has pushed its body.
  if (auto* body = shot.object().Get<RigidBody2D>()) body->velocity = Vec2(0);

  if (std::exchange(shot.isCollision, false)) {
    if (!shot.isEnergyCollision) SetDirection(Normalized(Vec2(steering_.PositionOfCollider)));
    steering_.BouncePosition = shot.position();
    return;
  }
  if (shot.isEnergyCollision) return;

  const Vec2 from(shot.position());
  ShotContact contact;
  const auto info = IsFinalParkingIndex(from, contact);
  if (!info) return Lose();
  SetDirection({info->dx, info->dy});
  if (info->final) return Land(from, {info->x, info->y}, contact);
  shot.object().SetPosition({info->x, info->y, shot.position().z});
}

std::optional<ParkingStateInfo> ShotFlight::IsFinalParkingIndex(Vec2 from, ShotContact& contact) {
  const LBRect& bounds = level_.bounds();
  Vec2 to = from;
  Vec2 heading = direction();
  if (StepBetweenWalls(bounds, to, heading)) {
    steering_.BouncePosition = shot_->position();
    level_.PlaySound(AudioClip("reboundClip"));
  }
  const bool energy_core = Commondata.current_game_type == GameType::kEnergyCore;
  if (IsRound() && to.y > (energy_core ? kEnergyCoreCeilingY : bounds.top())) {
    steering_.BouncePosition = shot_->position();
    heading.y = -std::abs(heading.y);
  }
  if (IsLost(from, to)) return std::nullopt;

  const float top_row_y = bounds.top() - G::radius;
  if (!IsRound() && to.y > top_row_y) return ParkingStateInfo{true, to.x, top_row_y, heading.x, heading.y};

  contact = IsCollidingOthers(level_, Vec3(to, 0), shot_->type);
  // Back out of the bounce bubble, whose body then turns the shot.
  if (contact.Bounce) to -= 1.5f * G::bubbleSpeed * heading;
  return ParkingStateInfo{static_cast<bool>(contact), to.x, to.y, heading.x, heading.y};
}

bool ShotFlight::IsLost(Vec2 from, Vec2 to) const {
  const LBRect& bounds = level_.bounds();
  if (IsRound()) return to.y < bounds.bottom - 9 * G::radius || from.y >= 24 * G::radius;
  // The row's own height, which it has even when it is empty. The top row stops every shot, so none is lost
  // there.
  const int last_tested_row = level_.grid().MaxRow() - kContactRows;
  const bool through =
      last_tested_row > 0 && from.y >= Misc::IndexToPosition(bounds, {last_tested_row, 0}, 0).y;
  return through || to.y < kLostBelowY;
}

std::optional<Index> ShotFlight::CellFor(Vec2 point, const ShotContact& contact) const {
  if (contact.sub_board) return contact.sub_board->FreeCellNextTo(*contact.collider_ball, Vec3(point, 0));
  if (IsRound()) return level_.board().FreeCellNextTo(*contact.collider_ball, Vec3(point, 0));
  const LBRect& bounds = level_.bounds();
  const Index cell = Misc::PositionToIndex(bounds, {BetweenWalls(bounds, point.x), point.y, 0});
  return cell.row >= 0 && cell.row < G::rows ? std::optional(cell) : std::nullopt;
}

void ShotFlight::Land(Vec2 from, Vec2 hit, ShotContact contact) {
  const auto occupant = [&](Index cell) { return contact.sub_board ? nullptr : level_.grid().Get(cell); };
  // A board that turns or swings takes the free cell beside the bubble that was hit that lies nearest to
  // where the shot touched it, not to where it has sunk in by the end of the step: so a shot from below does
  // not slip up beside that bubble.
  const bool beside_the_hit = contact.collider_ball && (contact.sub_board || IsRound());
  std::optional<Index> cell =
      CellFor(beside_the_hit ? TouchPoint(from, hit, Vec2(contact.collider_ball->position())) : hit, contact);
  if (!cell || occupant(*cell)) {
    for (int i = 0; i < kLongestBackOff && glm::distance(hit, from) > kBackOffStep / 2; ++i) {
      const ShotContact touching = IsCollidingOthers(level_, Vec3(hit, 0), shot_->type);
      if (!touching) break;
      if (touching.sub_board == contact.sub_board) contact = touching;
      hit -= kBackOffStep * direction();
    }
    cell = CellFor(hit, contact);
  }

  const Bubble* const in_the_way = cell ? occupant(*cell) : nullptr;
  if (in_the_way && IsBounceCell(in_the_way->type)) return SetDirection(-direction());
  landed_on_sub_board_ = contact.sub_board != nullptr;
  if (!cell || in_the_way) {
    shot_->isShooter = false;
    shot_->BeginRemove(0.01f, AudioClip("boom0"));
    return level_.LoadShooterBubble();
  }
  level_.effects().Attach("baiquan", *shot_).DestroyAfter(0.5f);
  if (contact.sub_board) return contact.sub_board->StopBubble(*shot_, *cell);
  ParkBubble(*cell, hit);
}

void ShotFlight::ShedBody() {
  SceneObject& object = shot_->object();
  shot_->isShooter = false;
  // Scheme pieces need a body to notice a parked bubble that the board's turn brings against them.
  object.layer = have_scheme_ ? G::SchemeParkLayer : G::DefaultLayer;
  if (!have_scheme_) object.Remove<RigidBody2D>();
  if (IsMonsterDrop(Commondata.current_game_type)) {
    MakeSolid(object);
  } else if (!have_scheme_) {
    object.Remove<CircleCollider2D>();
  }
}

void ShotFlight::ParkBubble(Index cell, Vec2 hit) {
  MainBoard& board = level_.board();
  ShedBody();
  board.Place(*shot_, cell);
  board.TurnAfterHit(board.CellPosition(cell));
  board.ResolveShot(cell, IsRound() ? board.CellPosition(cell) : Vec3(hit, 0));
  level_.GetMoveDistance();
  level_.LoadShooterBubble();
  board.sub_boards().GetMaxCol();
}

}  // namespace orbly
