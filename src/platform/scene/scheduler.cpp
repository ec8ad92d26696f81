/*
 * Runs delayed calls, repeated calls and routines from one list of tasks, each tied to its owner's
 * life. RunDue drops the dead tasks, collects those that are due and fires them in order of time.
 * Cancelling only marks a task, and erasing happens before collecting, so the collected pointers
 * hold through the run.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/time.h"

#include <algorithm>
#include <optional>

namespace orbly {

struct Task : Tracked {
  explicit Task(const Tracked& task_owner) : owner(task_owner) {}

  bool IsLive() const { return !over && owner.Holds(); }

  // An empty call marks a routine. State is updated before the call, so the call may cancel its
  // own task. A repeat counts from its due time: due at 1.0 with period 0.5 and fired at 1.03, it
  // is next due at 1.5.
  void Fire() {
    if (!call) return ResumeRoutine();
    if (period) {
      due += *period;
    } else {
      over = true;
    }
    call();
  }

  void ResumeRoutine() {
    if (!routine.Resume()) {
      over = true;
      return;
    }
    due = Time::Now() + routine.RequestedWait();
    // A wait of 0 is due at once; this holds it back until the next frame.
    first_frame = Time::FrameNumber() + 1;
  }

  Lifeline owner;
  double due = 0;
  std::uint64_t first_frame = 0;
  std::optional<float> period;
  std::function<void()> call;
  Routine routine;
  bool over = false;
};

Pending::Pending(Task& task) : task_(task) {}

bool Pending::IsPending() const {
  return task_ && task_->IsLive();
}

void Pending::Cancel() {
  if (task_) task_->over = true;
}

// Defined here because destroying the list needs the complete Task.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Task& Scheduler::AddTask(const Tracked& owner, float seconds) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner));
  task.due = Time::Now() + seconds;
  return task;
}

Pending Scheduler::After(const Tracked& owner, float seconds, std::function<void()> call) {
  Task& task = AddTask(owner, seconds);
  task.call = std::move(call);
  return Pending(task);
}

Pending Scheduler::Every(const Tracked& owner, float first, float period, std::function<void()> call) {
  Task& task = AddTask(owner, first);
  task.call = std::move(call);
  task.period = period;
  return Pending(task);
}

Pending Scheduler::Run(const Tracked& owner, Routine routine) {
  Task& task = AddTask(owner, 0);
  task.routine = std::move(routine);
  task.Fire();
  return Pending(task);
}

void Scheduler::RunDue() {
  // Frame lengths are floats, so their sum can fall a hair short of a wait that they add up to.
  constexpr double kSlack = 1e-5;
  std::erase_if(tasks_, [](const auto& task) { return !task->IsLive(); });
  due_.clear();
  for (const auto& task : tasks_) {
    if (task->due <= Time::Now() + kSlack && task->first_frame <= Time::FrameNumber()) {
      due_.push_back(task.get());
    }
  }
  // Tasks due at the same time fire in the order they were added.
  std::stable_sort(due_.begin(), due_.end(), [](const Task* a, const Task* b) { return a->due < b->due; });
  for (Task* task : due_) {
    // An earlier task in this run may have cancelled this one or ended its owner.
    if (task->IsLive()) task->Fire();
  }
}

}  // namespace orbly
