#pragma once

#include "platform/scene/resources.h"

#include <memory>
#include <string_view>
#include <vector>

namespace orbly {

/// Reuses scene objects that come and go often. What is spawned is always as its template makes it: an object
/// loses its components, children and pending work on the way back, and references to it read as null.
class ObjectPool {
 public:
  /// The pool of that name, made on first use and kept for the life of the engine.
  static ObjectPool& Named(std::string_view name);

  /// As Instantiate.
  SceneObject* Spawn(const Template& source, const Placement& placement = {});
  /// Hides the object now and takes it back at the end of the frame. One from elsewhere is destroyed.
  void Despawn(SceneObject& object);
  void DespawnAfter(SceneObject& object, float seconds);

  std::size_t IdleCount() const { return idle_.size(); }

 private:
  friend class World;
  void TakeBack(std::unique_ptr<SceneObject> object);

  std::vector<std::unique_ptr<SceneObject>> idle_;
  std::vector<SceneObject*> out_;
};

}  // namespace orbly
