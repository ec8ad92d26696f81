#pragma once

#include "platform/base/ref.h"
#include "platform/scene/scheduler.h"

#include <functional>

namespace orbly {

class Collider2D;
class SceneObject;
struct Contact;

/// One behaviour of a scene object. A component runs while it is enabled and its object is active.
///
/// Its life: constructed by SceneObject::Add; OnCreate once the scene or template that adds it is wholly
/// built (at once outside a build), so that its fields are set; OnEnable and OnDisable each time it begins
/// and ceases to run; OnStart once, before its first fixed step or update; OnDestroy at the end of its last
/// frame.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Not yet available in the constructor.
  SceneObject& object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return running_ && !IsDestroyed(); }

  /// Takes this component, not its object, away at the end of the frame.
  void Remove();

  // Pending work of this component; see Scheduler.
  Pending After(float seconds, std::function<void()> call);
  Pending Every(float first, float period, std::function<void()> call);
  Pending Run(Routine routine);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// A solid 2D collider of this object, or of its body, began touching another.
  virtual void OnContactBegin(const Contact& /*contact*/) {}
  /// Sent in every later fixed step of the contact.
  virtual void OnContactStay(const Contact& /*contact*/) {}
  /// Two 2D colliders began to overlap, and at least one of them is a trigger.
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}

  /// This object's renderer (without one: its position) came into, or left, the view of the cameras.
  virtual void OnVisible() {}
  virtual void OnInvisible() {}

  /// The pointer went down on this object's 3D collider.
  virtual void OnPress() {}
  /// The pointer that pressed this object slid off it.
  virtual void OnPointerExit() {}
  /// The pointer that pressed this object went up, wherever it is now.
  virtual void OnRelease() {}

  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class SceneObject;
  friend class World;

  void RefreshRunning();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool retired_ = false;
  bool visible_ = false;
};

/// Which of the calls made every frame a component type overrides; the others cost it nothing.
struct ComponentHooks {
  bool fixed_step;
  bool update;
  bool visibility;

  template <class T>
  static constexpr ComponentHooks Of() {
    using Inherited = void (Component::*)();
    constexpr bool kNoFixedStep = requires {
      requires std::same_as<decltype(&T::OnFixedStep), Inherited>;
    };
    constexpr bool kNoUpdate = requires {
      requires std::same_as<decltype(&T::OnUpdate), Inherited>;
    };
    constexpr bool kNoVisible = requires {
      requires std::same_as<decltype(&T::OnVisible), Inherited>;
    };
    constexpr bool kNoInvisible = requires {
      requires std::same_as<decltype(&T::OnInvisible), Inherited>;
    };
    return {!kNoFixedStep, !kNoUpdate, !kNoVisible || !kNoInvisible};
  }
};

}  // namespace orbly
