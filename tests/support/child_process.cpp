/*
 * Starts a program with its output and errors going to a file in a temporary folder, where Output
 * can read them at any time. A non-zero id_ marks a child that has not been waited for yet.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "platform/base/assets.h"

namespace orbly {

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_ / "output").c_str(), O_WRONLY | O_CREAT,
                                   0600);
  // Sharing the opened file, and with it the write position, keeps output and errors from
  // overwriting each other.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

int ChildProcess::Wait() {
  int status = 0;
  if (id_ != 0 && waitpid(id_, &status, 0) == id_ && WIFEXITED(status)) exit_code_ = WEXITSTATUS(status);
  // A second Wait or Stop then returns the stored code and signals no process that has since been
  // given the same id.
  id_ = 0;
  return exit_code_;
}

int ChildProcess::Stop() {
  if (id_ != 0) kill(id_, SIGTERM);
  return Wait();
}

std::string ChildProcess::Output() const {
  return ReadFile(folder_ / "output").value_or("");
}

}  // namespace orbly
