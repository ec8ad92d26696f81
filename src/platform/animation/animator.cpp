/*
 * Runs a state machine in which each update first looks for a transition, then advances, poses and
 * raises events for the current clip. The search is made only while may_transit_ is set, which a
 * changed parameter, a new state or reaching the clip's end does. Play is the one place that
 * switches states, for transitions and outside callers alike.
 */
#include "platform/animation/animator.h"

#include "platform/base/assets.h"
#include "platform/scene/time.h"

#include <algorithm>

namespace orbly {

AnimationClip& Animator::AddState(std::string name, float length, std::string tag) {
  return states_.emplace_back(State{AnimationClip(std::move(name), length), std::move(tag)}).clip;
}

void Animator::Set(std::string_view name, Parameter parameter) {
  // A parameter never set reads as 0, so setting it to 0 stores nothing and prompts no search.
  if (GetInteger(name) == parameter.value) return;
  parameters_.insert_or_assign(std::string(name), parameter);
  may_transit_ = true;
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::Play(std::string_view state, float fade) {
  const auto next = std::find_if(states_.begin(), states_.end(),
                                 [&](const State& each) { return each.clip.name() == state; });
  if (next == states_.end()) return ReportMissingAsset("animator state", state);
  previous_ = &Current();
  previous_time_ = std::exchange(time_, 0.f);
  current_ = &*next;
  fade_ = fade;
  raised_up_to_ = -1;
  may_transit_ = true;
}

bool Animator::Holds(const Transition& transition) const {
  const AnimationClip& clip = Current().clip;
  // Without a `from`, the target state itself is left out, or the transition would keep restarting
  // it while its conditions hold.
  if (transition.from.empty() ? transition.to == clip.name() : transition.from != clip.name()) return false;
  if (transition.at_end && time_ < clip.length()) return false;
  return std::all_of(transition.when.begin(), transition.when.end(), [this](const Condition& condition) {
    return GetInteger(condition.parameter) == condition.value;
  });
}

void Animator::TakeTransition() {
  // Cleared before the search, because Play sets it again so that the new state's transitions are
  // tried in the next update.
  may_transit_ = false;
  const auto taken = std::find_if(transitions_.begin(), transitions_.end(),
                                  [this](const Transition& transition) { return Holds(transition); });
  if (taken == transitions_.end()) return;
  for (const Condition& condition : taken->when) {
    const auto parameter = parameters_.find(condition.parameter);
    if (parameter != parameters_.end() && parameter->second.is_trigger) parameter->second.value = 0;
  }
  Play(taken->to, taken->fade);
}

void Animator::OnUpdate() {
  if (states_.empty()) return;
  if (may_transit_) TakeTransition();
  const AnimationClip& clip = Current().clip;
  const float before = std::exchange(time_, time_ + Time::Delta());
  // True only in the update that crosses the end, such as from 0.48 to 0.51 with a length of 0.5.
  // Time is not wrapped for looping clips, so this comes once per entry into a state.
  if (before < clip.length() && time_ >= clip.length()) may_transit_ = true;
  clip.Sample(time_);
  clip.RaiseEvents(std::exchange(raised_up_to_, time_), time_);
}

}  // namespace orbly
