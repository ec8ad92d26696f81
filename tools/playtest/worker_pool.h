#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>

namespace orbly {

/// Runs jobs in processes of their own, since the engine exists once a process: as many at once as there
/// are places, each handing back a short text. The process that owns the pool starts no engine itself.
class WorkerPool {
 public:
  /// 0 places: one a core. `out` is flushed before each process is split off, so that what was printed
  /// is printed once.
  WorkerPool(int places, std::ostream& out);

  /// How a job ended.
  struct Ended {
    std::size_t job = 0;
    bool done = false;  ///< It ran to its end.
    std::string text;   ///< What it handed back; when it broke down, how.
  };

  bool HasPlace() const { return static_cast<int>(running_.size()) < places_; }
  bool Busy() const { return !running_.empty(); }
  /// Starts job number `job` in a process of its own. Only while there is a place.
  void Start(std::size_t job, const std::function<std::string()>& work);
  /// Waits for one of the running jobs to end. Only while busy.
  Ended WaitForOne();

 private:
  struct Running {
    std::size_t job;
    int output;  ///< The read end of its pipe.
  };

  int places_;
  std::ostream& out_;
  std::map<pid_t, Running> running_;
};

}  // namespace orbly
