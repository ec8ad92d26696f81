#pragma once

#include "platform/tween/ease.h"

#include <initializer_list>
#include <vector>

namespace orbly {

/// A value over time, given by at least one key, in rising time. It holds still before the first and after
/// the last.
template <class T>
class Curve {
 public:
  struct Key {
    float time;
    T value;
    Ease ease = Ease::kLinear;  ///< Of the way to this key.
  };

  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  T At(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
      const Key& from = keys_[i - 1];
      const Key& to = keys_[i];
      if (time >= to.time) continue;
      return from.value +
             (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
    }
    return keys_.back().value;
  }

  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace orbly
