#pragma once

#include <coroutine>
#include <utility>

namespace orbly {

/// `co_await Wait(seconds)` resumes a routine that much later, in the next frame at the earliest.
struct Wait {
  explicit Wait(float duration) : seconds(duration) {}
  float seconds;
};

inline Wait NextFrame() {
  return Wait(0);
}

/// A sequence that runs across frames; start it with Component::Run.
///
/// Take parameters by value, and hold other objects by Ref across a wait. A lambda with captures must not be
/// a routine: its captures are gone at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    float wait = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait request) {
      wait = request.seconds;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs to the next wait; false when the routine has ended instead.
  bool Resume() {
    handle_.resume();
    return !handle_.done();
  }
  float RequestedWait() const { return handle_.promise().wait; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace orbly
