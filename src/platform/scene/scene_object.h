#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbly {

class ObjectPool;

/// Layers (0 to 31) decide which camera draws an object and what it collides with. These two are the
/// engine's.
inline constexpr int kUiLayer = 5;       ///< The game's widgets.
inline constexpr int kOverlayLayer = 6;  ///< The canvas above the whole game: advertisements and the like.

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
  return LayerMask{1} << layer;
}

/// A node of the scene: a transform, children and components. Made by NewObject, AddChild or Instantiate.
class SceneObject final : public Tracked {
 public:
  std::string name;
  std::string tag;
  int layer = 0;
  /// Multiplies the alpha of everything drawn at or below this object.
  float opacity = 1;
  /// Added to the sorting order of everything drawn at or below this object.
  int sorting_offset = 0;

  // --- Life

  /// Takes this object and all below it away at the end of the frame. Until then references to it still work,
  /// but it no longer runs and searches by name, tag or type pass it over. Destroying twice is harmless.
  void Destroy();
  void DestroyAfter(float seconds);
  /// Moves this object to the top of the scene and lets it survive scene changes.
  void KeepAcrossScenes();

  bool IsActive() const { return active_; }
  /// Active, and so are all its ancestors.
  bool IsActiveInScene() const { return active_in_scene_; }
  void SetActive(bool active);

  // --- Tree

  /// Null at the top of the scene.
  SceneObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// In drawing order. Copy the list before adding or moving children while walking it.
  const std::vector<SceneObject*>& children() const { return children_; }
  /// A new last child, on this object's layer.
  SceneObject& AddChild(std::string_view child_name, Vec3 local_position = Vec3(0));
  /// The child at a path such as "ContainerUp/LevelTarget", active or not.
  SceneObject* FindChild(std::string_view path) const;
  /// Becomes the last child of `new_parent` (null: the top of the scene) and stays where it is in the world.
  void SetParent(SceneObject* new_parent);
  /// As SetParent, but keeps the local transform.
  void SetParentKeepingLocal(SceneObject* new_parent);
  /// Goes behind its siblings.
  void MoveToBack();

  // --- Transform

  Vec3 LocalPosition() const { return local_position_; }
  Quat LocalRotation() const { return local_rotation_; }
  Vec3 LocalScale() const { return local_scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const;
  /// The product of the local scales from here to the top.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }

  /// From local space to the world.
  const Mat4& Matrix() const {
    if (matrix_stale_) RefreshMatrix();
    return matrix_;
  }
  Vec3 ToWorld(Vec3 local_point) const { return Vec3(Matrix() * Vec4(local_point, 1)); }
  /// Along an axis that is scaled to nothing the result is 0.
  Vec3 ToLocal(Vec3 world_point) const;

  // --- Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), ComponentHooks::Of<T>());
    return *component;
  }

  /// The first component that is a T (a class or an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = component->removed_ ? nullptr : dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// Searches this object, then its descendants, active or not.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }

  /// Searches this object, then its ancestors.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  /// Removes the first T, if there is one.
  template <class T>
  void Remove() {
    if (T* component = Get<T>()) component->Component::Remove();
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls `call(component)` on each running component; `call` may add components.
  template <class Call>
  void Notify(const Call& call) {
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
      if (components_[i]->IsRunning()) call(*components_[i]);
    }
  }

 private:
  friend class World;
  friend class ObjectPool;

  void Attach(std::unique_ptr<Component> component, ComponentHooks hooks);
  void Link(SceneObject& new_parent);
  void Unlink();
  void RefreshActive();
  void RefreshDoomed();
  void RefreshMatrix() const;
  void MarkMatrixStale();
  void NoteMove();
  /// Returns an emptied object to the state of a new one.
  void Renew();

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  ObjectPool* pool_ = nullptr;

  Vec3 local_position_{0};
  Quat local_rotation_ = kNoRotation;
  Vec3 local_scale_{1};
  mutable Mat4 matrix_{1};
  mutable Quat rotation_ = kNoRotation;
  mutable bool matrix_stale_ = true;

  bool active_ = true;
  bool active_in_scene_ = true;
  bool destroy_requested_ = false;
  bool kept_across_scenes_ = false;

  std::uint64_t moved_in_step_ = 0;   ///< The fixed step whose move is being drawn interpolated.
  std::uint64_t placed_in_step_ = 0;  ///< A fixed step in which the object jumps rather than glides.
};

/// A new empty object at the top of the scene.
SceneObject& NewObject(std::string_view name, Vec3 position = Vec3(0));

// Searches of the whole scene, in tree order. They see active objects only.
SceneObject* FindObject(std::string_view name);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
/// Calls `visit` on each active object until it returns false.
void VisitScene(const std::function<bool(SceneObject&)>& visit);

template <class T>
T* FindComponent() {
  T* found = nullptr;
  VisitScene([&](SceneObject& object) { return (found = object.Get<T>()) == nullptr; });
  return found;
}

template <class T>
std::vector<T*> FindComponents() {
  std::vector<T*> all;
  VisitScene([&](SceneObject& object) {
    if (T* found = object.Get<T>()) all.push_back(found);
    return true;
  });
  return all;
}

}  // namespace orbly
