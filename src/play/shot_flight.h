#pragma once

#include <optional>

#include "pieces/level.h"
#include "play/shot_contact.h"

namespace orbly {

class BubbleManager;

/// The shot from the moment it is fired: moves it in each fixed step until it parks or is lost.
class ShotFlight : public Component {
 public:
  explicit ShotFlight(BubbleManager& level) : level_(level) {}

  /// The bubble that is flying or being resolved, or null.
  Bubble* shot() const { return shot_; }
  bool fired() const { return fired_; }
  /// This attempt's first shot has been fired, and has cost its heart.
  bool costCoin() const { return heart_spent_; }
  /// The last shot that landed did so on a sub-board.
  bool AddCollider() const { return landed_on_sub_board_; }
  ShotSteering& steering() { return steering_; }

  /// A bubble of `kind` is on a board. Some kinds act only on a shot that has a physics body.
  void NotePiece(BubbleKind kind);

  /// Fires the loaded shooter along the aim, and pays for it.
  void StartFire();
  /// The flight is over; its bubble is left as it is.
  void End();
  /// The shot is gone without having landed: the combo ends and the next one loads.
  void Miss();

  void OnFixedStep() override;

 private:
  void PayForShot(BubbleKind kind);
  void GiveBody(Bubble& shot) const;
  void SetDirection(Vec2 direction);
  Vec2 direction() const { return {steering_._dx, steering_._dy}; }

  /// One step from `from`; nothing when the shot is lost in it. Sets `contact` when it meets a bubble.
  std::optional<ParkingStateInfo> IsFinalParkingIndex(Vec2 from, ShotContact& contact);
  bool IsLost(Vec2 from, Vec2 to) const;
  void Land(Vec2 from, Vec2 hit, ShotContact contact);
  std::optional<Index> CellFor(Vec2 point, const ShotContact& contact) const;
  void ParkBubble(Index cell, Vec2 hit);
  void ShedBody();
  void Lose();

  BubbleManager& level_;
  Ref<Bubble> shot_;
  Ref<SceneObject> tuowei_effect_;  ///< The shot's trail.
  ShotSteering steering_;
  int steps_flown_ = 0;
  bool fired_ = false;
  bool heart_spent_ = false;
  bool landed_on_sub_board_ = false;
  bool needs_body_ = false;
  bool have_scheme_ = false;
};

}  // namespace orbly
