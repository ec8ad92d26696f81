/*
 * Keeps a component's running state in step with its flags and its object, and hands its timed
 * work to the scheduler with the component as owner.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace orbly {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::Remove() {
  if (removed_) return;
  // Set at once, so that a second call does not queue the component twice.
  removed_ = true;
  SetDoomed(true);
  World::Get().removed_components_.emplace_back(this);
}

Pending Component::After(float seconds, std::function<void()> call) {
  return Scheduler::Get().After(*this, seconds, std::move(call));
}

Pending Component::Every(float first, float period, std::function<void()> call) {
  return Scheduler::Get().Every(*this, first, period, std::move(call));
}

Pending Component::Run(Routine routine) {
  return Scheduler::Get().Run(*this, std::move(routine));
}

void Component::RefreshRunning() {
  const bool should_run = created_ && !retired_ && enabled_ && object_->IsActiveInScene();
  // A destroyed component may still stop, but it can no longer begin to run.
  if (should_run == running_ || (should_run && IsDestroyed())) return;
  // Changed before the callbacks, so that a SetEnabled call from inside them compares against the
  // new state.
  running_ = should_run;
  if (!running_) return OnDisable();
  if (!started_) World::Get().unstarted_.emplace_back(this);
  OnEnable();
}

}  // namespace orbly
