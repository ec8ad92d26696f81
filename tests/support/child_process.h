#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/game_test.h"

namespace orbly {

/// A program that a test runs, without a shell. It is stopped when this goes.
class ChildProcess {
 public:
  /// The first word is looked for on the PATH; begin with `env` to change the environment.
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Waits for its end. Gives the exit code, or -1 when a signal ended it.
  int Wait();
  /// Asks it to end, and waits.
  int Stop();
  /// All that it has printed so far, errors included.
  std::string Output() const;

 private:
  TempFolder folder_;
  pid_t id_ = 0;
  int exit_code_ = -1;
};

}  // namespace orbly
