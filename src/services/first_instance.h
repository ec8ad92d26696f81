#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The base of a manager that is placed in a scene: the first T lives on across scenes, and later copies
/// destroy their objects.
template <class T>
class FirstInstance : public Component {
 public:
  /// Null where no scene has held a T; test it before every use.
  static T* Instance() { return instance_; }

  void OnCreate() final {
    if (instance_) return object().Destroy();
    instance_ = static_cast<T*>(this);
    object().KeepAcrossScenes();
    SetUp();
  }

 protected:
  /// Called on creation, for the first instance only.
  virtual void SetUp() {}

 private:
  static inline Ref<T> instance_;
};

}  // namespace orbly
