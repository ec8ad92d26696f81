/*
 * Takes components and objects through creation, start, regular hooks and removal, and draws moves
 * between fixed steps smoothly. Components registered during a Build are created when the
 * outermost one ends; others are created at once. The regular hooks reach a component only after
 * StartNewComponents has started it. Destroyed objects and removed components wait in queues until
 * Sweep has told them all, and only then are they freed.
 */
#include "platform/scene/world.h"

#include "platform/scene/object_pool.h"

#include <utility>

namespace orbly {

void World::Build(const std::function<void()>& build) {
  ++build_depth_;
  build();
  if (--build_depth_ == 0) CreateBuiltComponents();
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, SceneObject& parent) {
  // From here on the tree owns the object, until Free.
  SceneObject& adopted = *object.release();
  adopted.layer = parent.layer;
  adopted.Link(parent);
  return adopted;
}

void World::Register(Component& component, ComponentHooks hooks) {
  if (hooks.fixed_step) fixed_steppers_.push_back(&component);
  if (hooks.update) updaters_.push_back(&component);
  if (hooks.visibility) visibility_watchers_.push_back(&component);
  uncreated_.emplace_back(component);
  if (build_depth_ == 0) CreateBuiltComponents();
}

void World::CreateBuiltComponents() {
  // The list is taken first, so components added by OnCreate go into a fresh one. Every OnCreate
  // comes before the first RefreshRunning here, and the Refs allow for components that vanish on
  // the way.
  const std::vector<Ref<Component>> built = std::exchange(uncreated_, {});
  for (Component* component : built) {
    if (!IsAlive(component)) continue;
    component->OnCreate();
    component->created_ = true;
  }
  for (Component* component : built) {
    if (component) component->RefreshRunning();
  }
}

void World::StartNewComponents() {
  // By index: a start may bring further components.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    // Copied out, since OnStart may grow the list. Entries passed over below leave with the final
    // clear.
    Component* component = unstarted_[i];
    if (!component || component->started_ || !component->IsRunning()) continue;
    component->started_ = true;
    component->OnStart();
  }
  unstarted_.clear();
}

void World::CallEach(const std::vector<Component*>& components, void (Component::*hook)()) {
  // The count is fixed up front, so components added by a hook wait for the next round.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    if (components[i]->started_ && components[i]->IsRunning()) (components[i]->*hook)();
  }
}

void World::FixedStep(const std::function<void()>& physics) {
  glides_.clear();
  // Nonzero only during the step, which is how NoteMove tells its moves from others; the first
  // step is 1.
  running_step_ = ++step_count_;
  CallEach(fixed_steppers_, &Component::OnFixedStep);
  physics();
  running_step_ = 0;
}

void World::Update() {
  CallEach(updaters_, &Component::OnUpdate);
}

void World::UpdateVisibility(bool (*is_seen)(const SceneObject&)) {
  for (std::size_t i = 0, count = visibility_watchers_.size(); i < count; ++i) {
    Component& watcher = *visibility_watchers_[i];
    if (!watcher.started_ || watcher.IsDestroyed()) continue;
    const bool visible = watcher.object().IsActiveInScene() && is_seen(watcher.object());
    // Stores the new state and compares it with the old, so the hooks hear only changes. An
    // inactive object counts as unseen.
    if (visible == std::exchange(watcher.visible_, visible)) continue;
    visible ? watcher.OnVisible() : watcher.OnInvisible();
  }
}

void World::Retire(Component& component) {
  // A component can be reached both by its own removal and through its object, but is told once.
  // One that was never created hears nothing.
  if (std::exchange(component.retired_, true) || !component.created_) return;
  component.RefreshRunning();
  component.OnDestroy();
}

void World::RetireTree(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) Retire(*object.components_[i]);
  // A copy, as farewells may change the list. A child moved out to a living parent meanwhile is no
  // longer doomed and is passed over.
  const std::vector<SceneObject*> children = object.children_;
  for (SceneObject* child : children) {
    if (child->IsDestroyed()) RetireTree(*child);
  }
}

// Children do not unlink themselves, so the list holds still during the walk. Each pooled object,
// even below one that is not, goes to its own pool, already emptied; the others die here.
void World::Free(SceneObject& object) {
  std::unique_ptr<SceneObject> owned(&object);
  for (SceneObject* child : object.children_) Free(*child);
  object.children_.clear();
  object.components_.clear();
  if (object.pool_) object.pool_->TakeBack(std::move(owned));
}

void World::Sweep() {
  if (destroyed_objects_.empty() && removed_components_.empty()) return;

  // Everything hears of its end, which may doom more, before anything is freed.
  std::size_t components_told = 0;
  std::size_t objects_told = 0;
  while (components_told < removed_components_.size() || objects_told < destroyed_objects_.size()) {
    if (components_told < removed_components_.size()) {
      Retire(*removed_components_[components_told++]);
    } else {
      RetireTree(*destroyed_objects_[objects_told++]);
    }
  }

  // These lists hold plain pointers, so they are cleared of doomed components before those are
  // freed.
  for (auto* list : {&fixed_steppers_, &updaters_, &visibility_watchers_}) {
    std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
  }
  for (Component* component : std::exchange(removed_components_, {})) {
    if (!component) continue;
    // Takes all removed components of the object at once, so the entry of a second one reads null
    // and is skipped.
    std::erase_if(component->object_->components_, [](const auto& owned) { return owned->removed_; });
  }
  for (SceneObject* object : std::exchange(destroyed_objects_, {})) {
    // Already freed along with an ancestor.
    if (!object) continue;
    object->Unlink();
    Free(*object);
  }
}

void World::Clear(bool including_kept) {
  // A farewell may make new objects, which belong to the old scene too.
  do {
    Sweep();
    for (SceneObject* object : root_.children_) {
      // Only marks and queues, so the root's list is unchanged while it is walked; the next
      // round's Sweep frees them.
      if (including_kept || !object->kept_across_scenes_) object->Destroy();
    }
  } while (!destroyed_objects_.empty());
}

void World::DrawInterpolated(float fraction, const std::function<void()>& draw) {
  // Writes the fields directly, because the setters would call NoteMove, which outside a step
  // cancels the glide that later frames still need.
  const auto place = [](SceneObject& object, Vec3 position, Quat rotation) {
    object.local_position_ = position;
    object.local_rotation_ = rotation;
    object.MarkMatrixStale();
  };
  std::vector<Glide> ends;
  for (const Glide& start : glides_) {
    SceneObject* object = start.object;
    if (!object || object->moved_in_step_ != step_count_) continue;
    const Glide& end = ends.emplace_back(Glide{object, object->local_position_, object->local_rotation_});
    // A move from x = 2 to 4 at fraction 0.25 is drawn at 2.5, and the object is put back at 4
    // after drawing.
    place(*object, glm::mix(start.position, end.position, fraction),
          Blend(start.rotation, end.rotation, fraction));
  }
  draw();
  for (const Glide& end : ends) place(*end.object, end.position, end.rotation);
}

}  // namespace orbly
