#pragma once

#include "platform/scene/scene_object.h"

#include <functional>
#include <memory>
#include <vector>

namespace orbly {

/// Owns the objects of the running scene and drives their components. The engine's side of a scene: game code
/// needs only SceneObject and Component.
class World {
 public:
  static World& Get();

  /// The unnamed parent of the objects at the top of the scene.
  SceneObject& root() { return root_; }

  /// Runs `build`; the components that it adds are created when the outermost build ends.
  void Build(const std::function<void()>& build);
  /// Puts a blank object into the scene, on the layer of its parent.
  SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject& parent);

  void StartNewComponents();
  /// One fixed step: the components, then `physics`.
  void FixedStep(const std::function<void()>& physics);
  void Update();
  /// Tells the components that care when `is_seen` changes its answer for their object.
  void UpdateVisibility(bool (*is_seen)(const SceneObject&));
  /// Frees all that was destroyed or removed.
  void Sweep();
  /// Destroys and frees the scene's objects, with or without those kept across scenes.
  void Clear(bool including_kept);

  /// Runs `draw` with what moved in the last fixed step placed `fraction` of the way along that move.
  void DrawInterpolated(float fraction, const std::function<void()>& draw);

 private:
  friend class Component;
  friend class SceneObject;

  /// Where an object stood before the last fixed step moved it.
  struct Glide {
    Ref<SceneObject> object;
    Vec3 position;
    Quat rotation;
  };

  void Register(Component& component, ComponentHooks hooks);
  void CreateBuiltComponents();
  static void CallEach(const std::vector<Component*>& components, void (Component::*hook)());
  static void Retire(Component& component);
  static void RetireTree(SceneObject& object);
  static void Free(SceneObject& object);

  SceneObject root_;
  int build_depth_ = 0;
  std::uint64_t step_count_ = 0;
  std::uint64_t running_step_ = 0;  ///< 0 outside a fixed step.

  std::vector<Component*> fixed_steppers_;
  std::vector<Component*> updaters_;
  std::vector<Component*> visibility_watchers_;
  std::vector<Ref<Component>> uncreated_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> removed_components_;
  std::vector<Ref<SceneObject>> destroyed_objects_;
  std::vector<Glide> glides_;
};

}  // namespace orbly
