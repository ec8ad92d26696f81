#pragma once

#include <utility>

namespace orbly::gl {

/// Owns the name of one OpenGL object. It must go before its context does.
class Handle {
 public:
  using Deleter = void (*)(unsigned name);

  Handle() = default;
  Handle(unsigned name, Deleter deleter) : name_(name), deleter_(deleter) {}
  Handle(Handle&& other) noexcept { Swap(other); }
  Handle& operator=(Handle&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~Handle() {
    if (name_ != 0) deleter_(name_);
  }

  unsigned name() const { return name_; }

 private:
  void Swap(Handle& other) {
    std::swap(name_, other.name_);
    std::swap(deleter_, other.deleter_);
  }

  unsigned name_ = 0;
  Deleter deleter_ = nullptr;
};

}  // namespace orbly::gl
