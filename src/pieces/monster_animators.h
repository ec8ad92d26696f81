#pragma once

#include "pieces/level.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"

namespace orbly {

/// The values of a monster animator's parameter.
enum class MonsterMood { kIdle, kYawn, kTongue, kTaunt, kScared, kHappy, kDead };
inline constexpr const char* kMoodParameter = "anim_tag";
/// The child of a monster bubble that has its collider and animator.
inline constexpr const char* kMonsterActor = "monsterAC";

/// What a monster says; it is silent where a clip is left out.
struct MonsterVoice {
  AudioClip impatient;
  AudioClip provoke;
  AudioClip laugh;
  AudioClip dead;
};

/// Steers the animator beside it, on a monster's child `kMonsterActor`: the monster idles, plays one of three
/// idle variants every eight seconds, reacts to combos and dies.
class MonsterAnimator : public Component {
 public:
  void scared();
  void happy();
  MonsterMood mood() const;

  void OnCreate() override;
  void OnUpdate() override;

  MonsterVoice voice;

 protected:
  void Die();
  virtual bool IsHeard() const { return true; }
  /// A variant or a reaction has ended.
  virtual void OnCalm() {}

  Ref<Level> manager;
  float idle1_time = 0;  ///< Seconds since the last variant or reaction began.
  int tagNum = 1;        ///< The next idle variant, 1 to 3.

 private:
  void PlayNextVariant();
  void Show(MonsterMood next, const AudioClip& cry = {});

  Ref<Animator> monster_anim;
};

/// The monster in the middle of the round board. It dies when the level's target is reached.
class BigMonsterAnimMashineController final : public MonsterAnimator {
 public:
  void OnUpdate() override;

 private:
  void OnCalm() override { idle1_time = 0; }
};

/// A monster of the drop levels. It is heard only while it is on screen.
class MonsterAnimMashineController final : public MonsterAnimator {
 public:
  void monsterDead() { Die(); }

  void OnCreate() override;
  void OnVisible() override { monsterVisible = true; }
  void OnInvisible() override { monsterVisible = false; }

 private:
  bool IsHeard() const override { return monsterVisible; }

  bool monsterVisible = false;
};

}  // namespace orbly
