#pragma once

#include "platform/base/ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace orbly {

/// A list of handlers. Each has an owner and is never called once that owner is destroyed.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const Tracked& owner, Handler handler) { entries_.push_back({owner, std::move(handler), false}); }
  /// Adds a handler that removes itself when it runs.
  void AddOnce(const Tracked& owner, Handler handler) {
    entries_.push_back({owner, std::move(handler), true});
  }
  /// Removes every handler of `owner`.
  void Remove(const Tracked& owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.Get() == &owner; });
  }

  /// Calls the handlers that were there when the call began, in the order they were added.
  void Raise(Args... args) {
    const std::vector<Entry> called = entries_;
    std::erase_if(entries_, [](const Entry& entry) { return entry.once || !IsAlive(entry.owner); });
    for (const Entry& entry : called) {
      if (IsAlive(entry.owner)) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    Ref<const Tracked> owner;
    Handler handler;
    bool once;
  };
  std::vector<Entry> entries_;
};

}  // namespace orbly
