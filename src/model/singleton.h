#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scene_object.h"

namespace orbly {

/// The base of a manager that is found or made on first use and survives scene changes. `T` gives its name as
/// `static constexpr const char* kTypeName`. Each engine has its own instance.
template <class T>
class Singleton : public Component {
 public:
  /// The live manager; null once a `T` has been destroyed, which happens when the application quits.
  static T* Instance() {
    State& state = *SharedState();
    if (state.applicationIsQuitting) {
      Log::Warning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
          "null.",
          T::kTypeName);
      return nullptr;
    }
    const std::scoped_lock guard(state.lock);
    if (!state.instance) state.instance = FindOrCreate();
    return state.instance;
  }

  ~Singleton() override { state_->applicationIsQuitting = true; }

 private:
  struct State {
    Ref<T> instance;
    std::recursive_mutex lock;  // A manager may ask for itself while it is being created.
    bool applicationIsQuitting = false;
  };

  // Shared with the instances, which may outlast the engine's services while it shuts down.
  struct Holder {
    std::shared_ptr<State> state = std::make_shared<State>();
  };
  static const std::shared_ptr<State>& SharedState() { return Engine::Get().Ensure<Holder>().state; }

  static T* FindOrCreate() {
    const std::vector<T*> found = FindComponents<T>();
    if (found.size() > 1) {
      Log::Error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
          "Reopenning the "
          "scene might fix it.");
    }
    if (!found.empty()) return found.front();
    SceneObject& object = NewObject(std::string("(singleton) ") + T::kTypeName);
    object.KeepAcrossScenes();
    return &object.Add<T>();
  }

  std::shared_ptr<State> state_ = SharedState();
};

}  // namespace orbly
