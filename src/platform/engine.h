#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace orbly {

class AudioDevice;
class Display;
class Os;
class Settings;

/// A service that takes part in every frame. Systems are called in the order they came to the engine.
class System {
 public:
  virtual ~System() = default;
  /// Right after the frame's input is known, before anything else sees it.
  virtual void OnInput() {}
  /// In each fixed step, after the components.
  virtual void OnFixedStep() {}
  /// Before the components' updates.
  virtual void OnUpdate() {}
};

/// The outside world as it is handed to the engine. It outlives the engine.
struct Machine {
  Display& display;
  AudioDevice& audio;
  Os& os;
  const Settings& settings;
  /// Where the preferences and caches live. Empty: nothing is kept.
  std::string data_folder;
  std::uint64_t seed = 1;
};

/// Runs scenes frame by frame. One engine exists at a time, on the main thread; the `Get()` of World, Input,
/// Prefs and the others answers with that engine's.
class Engine {
 public:
  static Engine& Get();
  static bool Exists();

  explicit Engine(const Machine& machine);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Moves the game on by one frame that took `seconds`: input, starts, fixed steps, updates, timed calls and
  /// routines, tweens, destruction, a pending scene change, visibility.
  void Frame(float seconds);
  /// Shows the scene on the display. Changes nothing that the game can see, so it may be left out.
  void Draw();

  /// Tells every running component that the application went to the background or came back.
  void NotifyPause(bool paused);

  void Quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  /// Frames a second that the main loop aims at.
  int target_frame_rate = 60;

  const std::string& data_folder() const;

  /// Hands over the one T of this engine, usually the back end behind the interface T.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (auto* system = dynamic_cast<System*>(service.get())) systems_.push_back(system);
    }
    services_.push_back({typeid(T), service});
    return *service;
  }

  /// The T that was provided, or null.
  template <class T>
  T* Service() const {
    return static_cast<T*>(FindService(typeid(T)));
  }

  /// The one T of this engine, made on first use.
  template <class T>
  T& Ensure() {
    T* service = Service<T>();
    return service ? *service : Provide(std::make_shared<T>());
  }

  /// The parts that every engine has; defined and handed out in engine.cpp.
  struct Core;
  Core& core() const { return *core_; }

 private:
  struct ServiceEntry {
    std::type_index type;
    std::shared_ptr<void> service;
  };

  void* FindService(std::type_index type) const;
  void CallSystems(void (System::*hook)());
  void RunFixedSteps();
  void ChangeScene();

  std::unique_ptr<Core> core_;
  std::vector<ServiceEntry> services_;
  std::vector<System*> systems_;
  double unstepped_seconds_ = 0;
  bool quit_requested_ = false;
};

}  // namespace orbly
