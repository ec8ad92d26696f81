#include "content/cats/cats.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "content/cats/cat_figure.h"
#include "content/cats/cat_motions.h"
#include "platform/scene/resources.h"
#include "screens/decorations/player_sound_control.h"
#include "screens/decorations/swap_tex.h"

namespace orbly {
namespace {

using Kind = CatMotion::Kind;

constexpr float kGaitFade = 0.2f, kSettleFade = 0.35f;

const CatMotion& MotionOf(const Animator::State& state) {
  return *std::ranges::find(CatMotions(), state.clip.name(), &CatMotion::name);
}

/// A cat that takes the poses of its animator. Nothing is worked out until it is drawn.
class AnimatedCat final : public CatFigure {
 public:
  AnimatedCat(const CatLook& look, Animator& animator)
      : CatFigure(look, MotionOf(animator.Current()).pose(0)), animator_(&animator) {}

  /// For a flat scene: seen a little from above, and turned to the viewer unless it runs.
  bool plays_to_viewer = false;

  std::vector<Mat4> Bones() const override {
    if (animator_) FollowAnimator();
    std::vector<Mat4> bones = CatFigure::Bones();
    if (plays_to_viewer) {
      const Quat own = object().Rotation();
      const Quat shown = FromEuler({-7, 0, 0}) * glm::slerp(own, FromEuler({0, 180, 0}), turned_);
      for (Mat4& bone : bones) bone = glm::mat4_cast(glm::inverse(own) * shown) * bone;
    }
    return bones;
  }

 private:
  // A fade starts from the pose last drawn, so that one which cuts another short does not jump.
  void FollowAnimator() const {
    const Animator::State& state = animator_->Current();
    const float time = animator_->CurrentTime();
    if (&state != state_ || time < time_) {
      left_pose_ = pose_;
      left_turned_ = turned_;
    }
    state_ = &state;
    time_ = time;
    const CatMotion& motion = MotionOf(state);
    const float share = glm::smoothstep(0.f, 1.f, 1 - animator_->PreviousWeight());
    const float clip_time = motion.kind == Kind::kIdle ? std::fmod(time, motion.seconds) : time;
    pose_ = Blend(left_pose_, motion.pose(clip_time), share);
    turned_ = std::lerp(left_turned_, motion.name == "Run" ? 0.f : 1.f, share);
  }

  Ref<Animator> animator_;
  mutable const Animator::State* state_ = nullptr;
  mutable float time_ = 0;
  mutable CatPose left_pose_;
  mutable float turned_ = 0, left_turned_ = 0;
};

struct Voice {
  std::string_view motion;
  float at_seconds;
  void (PlayerSoundControl::*play)() const;
  int once_in;  ///< Ten cats that mewed at every rest would be a din.
};

constexpr Voice kVoices[] = {
    {"Aomuke", 1.1f, &PlayerSoundControl::Play_T_nakiSound, 8},
    {"KoroL", 0.6f, &PlayerSoundControl::Play_K_nakiSound, 8},
    {"Tume", 0.4f, &PlayerSoundControl::Play_T_ikakuSound, 12},
    {"Suwari", 0.3f, &PlayerSoundControl::Play_S_nakiSound, 8},
    {"Marul", 0.6f, &PlayerSoundControl::Play_M_nakiSound, 8},
    {"Fuse", 0.8f, &PlayerSoundControl::Play_F_nakiSound, 8},
    {"Punch", 0.62f, &PlayerSoundControl::Play_T_punchRSound, 1},
};

PlayerSoundControl& AddVoices(SceneObject& body) {
  auto& sounds = body.Add<PlayerSoundControl>();
  sounds.T_ikakuSound = AudioClip("T_ikakuSound");
  sounds.T_nakiSound = AudioClip("T_nakiSound");
  sounds.T_punchRSound = AudioClip("T_punchRSound");
  sounds.M_nakiSound = AudioClip("M_nakiSound");
  sounds.S_nakiSound = AudioClip("S_nakiSound");
  sounds.K_nakiSound = AudioClip("K_nakiSound");
  sounds.F_nakiSound = AudioClip("F_nakiSound");
  return sounds;
}

void AddStates(Animator& animator, Ref<PlayerSoundControl> sounds, Random seeds) {
  for (const CatMotion& motion : CatMotions()) {
    AnimationClip& clip =
        animator.AddState(std::string(motion.name), motion.seconds, motion.kind == Kind::kIdle ? "Idle" : "");
    if (motion.kind != Kind::kOnce) clip.Looping();
    const Voice* voice = std::ranges::find(kVoices, motion.name, &Voice::motion);
    if (voice == std::end(kVoices)) continue;
    clip.At(voice->at_seconds, [sounds, voice, random = Random(seeds.Next())]() mutable {
      if (sounds && random.Below(voice->once_in) == 0) ((*sounds).*voice->play)();
    });
  }
}

void AddTransitions(Animator& animator) {
  std::vector<Animator::Condition> earlier_bools_clear;
  for (const CatMotion& motion : CatMotions()) {
    const std::string name(motion.name);
    if (motion.kind == Kind::kHeld) {
      earlier_bools_clear.push_back({name, 1});
      animator.AddTransition({.to = name, .when = earlier_bools_clear, .fade = kGaitFade});
      earlier_bools_clear.back().value = 0;
    } else if (motion.kind == Kind::kOnce) {
      const float fade = std::min(motion.seconds / 8, kSettleFade);
      animator.AddTransition({.to = name, .when = {{name}}, .fade = fade});
      animator.AddTransition({.from = name, .to = name, .when = {{name}}, .fade = fade});
    }
  }
  // Last, so that a cat goes from a walk straight into its rest.
  for (const CatMotion& motion : CatMotions()) {
    Animator::Transition settle{.from = std::string(motion.name), .to = "Idle", .fade = kSettleFade};
    if (motion.kind == Kind::kHeld) settle.when = {{settle.from, 0}};
    settle.at_end = motion.kind == Kind::kOnce;
    if (motion.kind != Kind::kIdle) animator.AddTransition(std::move(settle));
  }
}

void BuildLauncherCat(SceneObject& cat, int index) {
  Animator& animator = AddCatBody(cat, index).animator;
  animator.SetBool("Run", true);
  animator.Play("Run");
  cat.Get<AnimatedCat>()->plays_to_viewer = true;
}

}  // namespace

void RegisterCats(Resources& resources) {
  for (int index = 0; index < kCatCount; ++index) {
    resources.AddTemplate("Animals/Cat_" + std::to_string(index),
                          [index](SceneObject& cat) { BuildLauncherCat(cat, index); });
  }
}

CatBody AddCatBody(SceneObject& body, int index) {
  Random seeds(index);
  auto& blink = body.Add<Swap_Tex>(seeds.Next());
  blink.Face1 = CatFace(index, CatMood::kNormal);
  blink.Face2 = CatFace(index, CatMood::kBlinking);
  auto& animator = body.Add<Animator>();
  AddStates(animator, &AddVoices(body), seeds);
  AddTransitions(animator);
  return {animator, body.Add<AnimatedCat>(LookOfCat(index), animator)};
}

Sprite CatFace(int index, CatMood mood) {
  return Sprite(LookOfCat(index).FaceSprite(mood));
}

Sprite CatPortrait(int index) {
  return Sprite("cat_portraits/cat_" + std::to_string(index));
}

}  // namespace orbly
