#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace orbly {

/// The base of everything that a Ref can point at. Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  /// True from the request for destruction until the end of that frame, when the thing really goes.
  bool IsDestroyed() const { return doomed_; }

  /// Cancels every timed call, routine and tween that this owns. Event handlers stay.
  void CancelPending() { ++work_epoch_; }

 protected:
  Tracked();
  ~Tracked();

  void SetDoomed(bool doomed) { doomed_ = doomed; }
  /// Makes every Ref handed out so far read as null, as destruction does.
  void ExpireRefs() { ++generations_[slot_]; }

 private:
  template <class T>
  friend class Ref;
  friend class Lifeline;

  [[noreturn]] static void FailOnNullRef();

  static inline std::uint32_t* generations_ = nullptr;
  std::uint32_t slot_;
  std::uint32_t work_epoch_ = 0;
  bool doomed_ = false;
};

/// A reference that may be kept across frames: it reads as null once its object is gone. T may be a plain
/// interface, as long as the Ref is made from an implementation that is Tracked.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U* object) : object_(object) {
    if (!object) return;
    slot_ = static_cast<const Tracked*>(object)->slot_;
    generation_ = Tracked::generations_[slot_];
  }

  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : object_(other.Get()), slot_(other.slot_), generation_(other.generation_) {}

  T* Get() const { return object_ && Tracked::generations_[slot_] == generation_ ? object_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (!object) Tracked::FailOnNullRef();
    return object;
  }

 private:
  template <class U>
  friend class Ref;

  T* object_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// True while `thing` exists and nobody has asked for its destruction.
inline bool IsAlive(const Tracked* thing) {
  return thing && !thing->IsDestroyed();
}

/// Ties a piece of pending work to its owner: it holds until the owner is destroyed or cancels its work.
class Lifeline {
 public:
  explicit Lifeline(const Tracked& owner) : owner_(owner), epoch_(owner.work_epoch_) {}

  bool Holds() const { return IsAlive(owner_) && owner_->work_epoch_ == epoch_; }

 private:
  Ref<const Tracked> owner_;
  std::uint32_t epoch_;
};

}  // namespace orbly
