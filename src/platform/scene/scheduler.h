#pragma once

#include "platform/base/ref.h"
#include "platform/scene/routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace orbly {

struct Task;

/// A handle to a timed call or a routine. Dropping the handle does not cancel the work.
class Pending {
 public:
  Pending() = default;
  explicit Pending(Task& task);

  bool IsPending() const;
  /// Harmless when the work is over, or from inside the work itself.
  void Cancel();

 private:
  Ref<Task> task_;
};

/// Runs timed calls and routines. Work goes on while its owner is hidden or switched off, and ends when the
/// owner is destroyed or calls CancelPending.
class Scheduler {
 public:
  static Scheduler& Get();

  Scheduler();
  ~Scheduler();

  Pending After(const Tracked& owner, float seconds, std::function<void()> call);
  Pending Every(const Tracked& owner, float first, float period, std::function<void()> call);
  /// Runs the routine up to its first wait before returning.
  Pending Run(const Tracked& owner, Routine routine);

  /// Runs what is due, earliest first. Work added meanwhile waits for the next frame.
  void RunDue();

 private:
  Task& AddTask(const Tracked& owner, float seconds);

  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<Task*> due_;
};

}  // namespace orbly
