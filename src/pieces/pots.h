#pragma once

#include "pieces/level.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"

#include <array>

namespace orbly {

/// Something below a monster drop board that takes what falls on it, from the level's first shot on. A
/// monster scores once, and a picture of it flies to the target counter.
class Catcher : public Component {
 public:
  void OnStart() override { bullemanage = Level::Find(); }
  void OnContactBegin(const Contact& contact) override { Touch(contact, /*began=*/true); }
  /// Takes what has lain here since before the first shot.
  void OnContactStay(const Contact& contact) override { Touch(contact, /*began=*/false); }

  int score = 0;

 protected:
  /// A falling bubble, which is no monster and no bounce pad, is touching.
  virtual void CatchBubble(Bubble& bubble, bool began) = 0;
  void PlayCatchSound() const;

  Ref<Level> bullemanage;

 private:
  void Touch(const Contact& contact, bool began);
  Routine SendPicture(Ref<Bubble> monster);
  void onMoveToPoint(SceneObject& picture, Vec3 scaleSet);
  void onEnd(SceneObject& picture) const;
};

/// A scoring pot: it also scores and swallows every bubble.
class Pot final : public Catcher {
 private:
  void CatchBubble(Bubble& bubble, bool began) override;
};

/// The fence posts on both sides of a pot: a bubble knocks on them and falls on.
class TrigerPen final : public Catcher {
 private:
  void CatchBubble(Bubble& bubble, bool began) override;
};

/// The counting zone, a trigger above and around the pots: each monster that enters is one target.
class monsterCollider final : public Component {
 public:
  void OnStart() override { bullemanage = Level::Find(); }
  void OnTriggerEnter(Collider2D& other) override;

 private:
  void setNumber() const { bullemanage->setTargetCurNum(1); }

  Ref<Level> bullemanage;
};

/// The three-digit score that floats up from a pot.
class FractionScript final : public Component {
 public:
  /// A number above 999 leaves the digits as they are.
  void setNumber(int num);

  std::array<Ref<SpriteRenderer>, 3> digits;  ///< Hundreds, tens, units.
  std::array<Sprite, 10> sprite_array;

 private:
  void changeNUM() const;
  void RemoveSprite() const;

  int fraction_num = 0;
};

}  // namespace orbly
