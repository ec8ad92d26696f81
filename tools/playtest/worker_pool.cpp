/*
 * Forks a process for each job and brings its text back through a pipe. Start files the child's
 * pid with the read end of its pipe in running_; WaitForOne reaps whichever child ends first,
 * finds its job by that pid, drains the pipe and so frees a place.
 */
#include "playtest/worker_pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>
#include <algorithm>
#include <cerrno>

#include "platform/base/log.h"

namespace orbly {
namespace {

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace

WorkerPool::WorkerPool(int places, std::ostream& out)
    : places_(places > 0 ? places : static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)))),
      out_(out) {}

void WorkerPool::Start(std::size_t job, const std::function<std::string()>& work) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) Fatal("No pipe for a worker");
  out_.flush();
  const pid_t child = fork();
  if (child < 0) Fatal("No worker process");
  if (child == 0) {
    close(pipe_ends[0]);
    // The text is far smaller than a pipe holds, so the child never waits for it to be read.
    const std::string text = work();
    const bool written = write(pipe_ends[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // _exit runs no exit handlers and flushes no streams, so the child leaves alone the state it
    // copied from its parent.
    _exit(written ? 0 : 1);
  }
  // ReadAll stops at end of file, which comes only when no process holds the write end. Closing it
  // here, before the next fork, also keeps it out of later children.
  close(pipe_ends[1]);
  running_.emplace(child, Running{job, pipe_ends[0]});
}

WorkerPool::Ended WorkerPool::WaitForOne() {
  int status = 0;
  pid_t child = 0;
  while ((child = wait(&status)) < 0 && errno == EINTR) {
  }
  const auto found = running_.find(child);
  if (found == running_.end()) Fatal("A worker that was not started has ended");
  const Running ended = found->second;
  running_.erase(found);

  // A pipe keeps its bytes after the writer has exited, so the text can be read after the wait.
  Ended result{.job = ended.job, .text = ReadAll(ended.output)};
  close(ended.output);
  result.done = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!result.done) {
    result.text = WIFSIGNALED(status) ? fmt::format("ended on signal {}", WTERMSIG(status))
                                      : fmt::format("failed with exit code {}", WEXITSTATUS(status));
  }
  return result;
}

}  // namespace orbly
