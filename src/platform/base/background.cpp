/*
 * Runs queued tasks on a small pool of threads that starts with the first Enqueue. The threads
 * share one queue under mutex_ and sleep on wake_ until there is a task or the pool closes. Tasks
 * start in order but may finish out of order.
 */
#include "platform/base/background.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace orbly::detail {
namespace {

/// A few threads: more would hold more half-made work in memory at once, for little gain.
constexpr unsigned kMostThreads = 4;

class Workers {
 public:
  Workers() {
    // One thread fewer than the cores, within limits: 3 cores give 2, 8 give 4, and an unknown
    // count, reported as 0, gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
    for (unsigned index = 0; index < count; ++index) threads_.emplace_back([this] { Work(); });
  }

  ~Workers() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void Add(std::function<void()> task) {
    {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
        // The queue is empty here only on closing, so tasks already queued still run before the
        // destructor's joins return.
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool closing_ = false;
  // Declared last, because the threads start in the constructor and use the members above at once.
  std::vector<std::thread> threads_;
};

}  // namespace

void Enqueue(std::function<void()> task) {
  static Workers workers;
  workers.Add(std::move(task));
}

}  // namespace orbly::detail
