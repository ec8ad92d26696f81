#pragma once

#include "pieces/board.h"
#include "platform/animation/animation.h"

#include <array>
#include <optional>

namespace orbly {

/// A piece of the main board that counts shots while it is on screen, and then changes colour bubbles.
class Launcher : public Component {
 public:
  /// Counts a shot.
  virtual void Step() = 0;
  /// A shot has landed beside the launcher in `hitIndex`: that one is held back, any other counts the shot.
  void HitCreate(Index hitIndex);

  void OnCreate() override;

  Index selfIndex;  ///< The launcher's cell.

 protected:
  virtual void HoldBack() {}

  Ref<Level> manager;
  int shootCount = 0;
};

/// The bomb launcher: three shots each put out an arm, and the fourth turns three bubbles into bombs.
class CreateBombControl final : public Launcher {
 public:
  void CreateBombStart();

  void Step() override { CreateBombStart(); }
  void OnVisible() override;
  void OnInvisible() override { CanCreateBomb = false; }

  Ref<Animation> UpAni, LeftAni, RightAni;  ///< The arms; each has the clip "ball_98_ani".
  Ref<SceneObject> UP, Left, Right;         ///< The tips of the arms.
  Ref<SceneObject> Center;                  ///< Turns a sixth with each step.

 private:
  void HoldBack() override;
  void PlayArm(int arm, float speed) const;
  void TurnCenter(int extra_degrees) const;
  void GiveBombBubble() const;

  bool CanCreateBomb = false;
  int rotateAngle = 0;
};

/// The splash launcher: every third shot turns a bubble into a splash bubble.
class CreateSplashControl final : public Launcher {
 public:
  void CreateSplashStart();

  void Step() override { CreateSplashStart(); }
  void OnCreate() override;
  void OnVisible() override { CanCreateSplash = true; }
  void OnInvisible() override { CanCreateSplash = false; }

  std::array<Ref<SceneObject>, 3> Childs;  ///< The look of each count.

 private:
  void ShowStage() const;
  void GiveSplashBubble() const;

  bool CanCreateSplash = false;
};

/// The launchers of a level, and which of them the shot being resolved has landed beside.
class Launchers {
 public:
  /// Takes note of `bubble` if it is a launcher.
  void Enlist(const Bubble& bubble);
  /// The shot has landed beside `cell`. Of each sort of launcher, only the first that it touches counts as
  /// hit.
  void NoteTouch(const Board& board, Index cell);
  /// Ends the shot: tells the launchers of a hit, or else counts the shot if it is still a colour bubble.
  void Step(const Bubble* shot);

 private:
  struct Sort {
    std::vector<Ref<Launcher>> launchers;
    std::optional<Index> hit;
  };

  Sort bomb_;
  Sort splash_;
};

}  // namespace orbly
