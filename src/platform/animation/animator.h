#pragma once

#include "platform/animation/animation_clip.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orbly {

/// A state machine of clips, steered by named parameters. It begins in the state that was added first.
class Animator final : public Component {
 public:
  struct State {
    AnimationClip clip;  ///< Its name is the state's.
    std::string tag;
  };

  /// Holds while the parameter has the value; a bool is 0 or 1. A trigger is used up by the transition.
  struct Condition {
    std::string parameter;
    int value = 1;
  };

  struct Transition {
    std::string from;  ///< Empty: any state but `to`.
    std::string to;
    std::vector<Condition> when;
    bool at_end = false;  ///< Only once the clip has played through.
    float fade = 0.15f;   ///< Seconds; see PreviousWeight.
  };

  /// A new state, whose clip is filled in through the result.
  AnimationClip& AddState(std::string name, float length, std::string tag = {});
  /// Of the transitions that hold, the one added first is taken.
  void AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

  void SetInteger(std::string_view name, int value) { Set(name, {value, false}); }
  void SetBool(std::string_view name, bool value) { Set(name, {value, false}); }
  /// Stays set until a transition uses it up.
  void SetTrigger(std::string_view name) { Set(name, {1, true}); }
  /// 0 for a parameter that was never set.
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }

  /// Goes to a state whatever the transitions say, and starts it over.
  void Play(std::string_view state, float fade = 0);

  const State& Current() const { return current_ ? *current_ : states_.front(); }
  /// Seconds since the current state began.
  float CurrentTime() const { return time_; }

  // For a renderer that blends poses: the state being left, its time, and its share, which falls from 1 to 0.
  const State& Previous() const { return previous_ ? *previous_ : Current(); }
  float PreviousTime() const { return previous_time_ + time_; }
  float PreviousWeight() const { return time_ < fade_ ? 1 - time_ / fade_ : 0; }

  void OnUpdate() override;

 private:
  struct Parameter {
    int value;
    bool is_trigger;
  };

  void Set(std::string_view name, Parameter parameter);
  bool Holds(const Transition& transition) const;
  void TakeTransition();

  std::deque<State> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, Parameter, std::less<>> parameters_;
  const State* current_ = nullptr;
  const State* previous_ = nullptr;
  float time_ = 0;
  float raised_up_to_ = -1;
  float previous_time_ = 0;
  float fade_ = 0;
  bool may_transit_ = true;  ///< Something that transitions depend on has changed.
};

}  // namespace orbly
