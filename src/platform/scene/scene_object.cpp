/*
 * Keeps the scene tree and what each node takes from its parent: world matrix, activity and doom.
 * A transform change marks cached matrices stale down the tree, and they are rebuilt on the next
 * read; activity and doom are pushed down at once. Moving in the tree goes through Unlink and
 * Link, and Link refreshes all three. Destroy only marks and queues an object, which the World
 * frees later.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace orbly {
namespace {

// Divides axis by axis, taking the fallback where the divisor is 0: (6, 4, 5) by (2, 0, 5) with
// fallback (1, 1, 1) gives (3, 1, 1).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis) {
    value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
  }
  return value;
}

// Visits depth first, parents before children; false means that a visit asked to stop. An inactive
// child is skipped with all below it, so testing its own flag is enough. Walking by index allows
// for children added by a visit.
bool VisitBelow(const SceneObject& object, const std::function<bool(SceneObject&)>& visit) {
  for (std::size_t i = 0; i < object.children().size(); ++i) {
    SceneObject& child = *object.children()[i];
    if (!child.IsActive() || child.IsDestroyed()) continue;
    if (!visit(child) || !VisitBelow(child, visit)) return false;
  }
  return true;
}

SceneObject* FindBy(std::string SceneObject::*field, std::string_view value) {
  SceneObject* found = nullptr;
  VisitScene([&](SceneObject& object) {
    if (object.*field == value) found = &object;
    return !found;
  });
  return found;
}

}  // namespace

void SceneObject::Destroy() {
  if (destroy_requested_) return;
  // Set before RefreshDoomed, which reads it.
  destroy_requested_ = true;
  RefreshDoomed();
  World::Get().destroyed_objects_.emplace_back(this);
}

void SceneObject::DestroyAfter(float seconds) {
  // The object owns the task, so the captured pointer is not used after the object is gone.
  Scheduler::Get().After(*this, seconds, [this] { Destroy(); });
}

void SceneObject::KeepAcrossScenes() {
  // World::Clear looks for the kept flag only on the root's direct children. An object already
  // there is not moved, as that would change its place among its siblings.
  if (parent()) SetParent(nullptr);
  kept_across_scenes_ = true;
}

void SceneObject::SetActive(bool active) {
  active_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  const bool active_in_scene = active_ && parent_->active_in_scene_;
  // Nothing below can change either, so the walk ends here.
  if (active_in_scene == active_in_scene_) return;
  active_in_scene_ = active_in_scene;
  // By index: the calls may add components and children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshRunning();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

// Doom can also be lifted: an object moved out of a doomed parent lives on unless its own
// destruction was requested. Its removed components stay doomed.
void SceneObject::RefreshDoomed() {
  const bool doomed = destroy_requested_ || parent_->IsDestroyed();
  if (doomed == IsDestroyed()) return;
  SetDoomed(doomed);
  for (const auto& component : components_) component->SetDoomed(doomed || component->removed_);
  for (SceneObject* child : children_) child->RefreshDoomed();
}

SceneObject& SceneObject::AddChild(std::string_view child_name, Vec3 local_position) {
  SceneObject& child = World::Get().Adopt(std::make_unique<SceneObject>(), *this);
  child.name = child_name;
  // Written directly, as Link has left the matrix stale and a new object has no move to glide
  // through.
  child.local_position_ = local_position;
  return child;
}

// Takes one step of the path per call. The first child with a matching name decides: a later
// namesake is not tried when the rest of the path fails.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    if (child->destroy_requested_ || child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

// Works out the new local transform while the old parent is still linked, since the world values
// are read through it. A world scale of 2 under a parent of scale 4 becomes a local 0.5; where the
// new parent's scale is 0, the old local scale stays.
void SceneObject::SetParent(SceneObject* new_parent) {
  const SceneObject& space = new_parent ? *new_parent : World::Get().root();
  const Vec3 position = space.ToLocal(Position());
  local_rotation_ = glm::conjugate(space.Rotation()) * Rotation();
  local_scale_ = DivideOr(Scale(), space.Scale(), local_scale_);
  local_position_ = position;
  SetParentKeepingLocal(new_parent);
}

void SceneObject::SetParentKeepingLocal(SceneObject* new_parent) {
  // Checked before any link changes; a loop in the tree would leave the recursive walks without an
  // end.
  for (const SceneObject* above = new_parent; above; above = above->parent_) {
    if (above == this) Fatal("An object cannot become its own descendant");
  }
  Unlink();
  Link(new_parent ? *new_parent : World::Get().root());
}

void SceneObject::MoveToBack() {
  auto& siblings = parent_->children_;
  const auto place = std::find(siblings.begin(), siblings.end(), this);
  // Keeps the order of the others: moving C in A B C D gives C A B D.
  std::rotate(siblings.begin(), place, place + 1);
}

void SceneObject::Link(SceneObject& new_parent) {
  parent_ = &new_parent;
  new_parent.children_.push_back(this);
  // A glide noted earlier in this step starts in the old parent's space, so it is called off, and
  // none is noted for the rest of the step.
  moved_in_step_ = 0;
  placed_in_step_ = World::Get().running_step_;
  MarkMatrixStale();
  RefreshDoomed();
  RefreshActive();
}

void SceneObject::Unlink() {
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
}

void SceneObject::SetLocalPosition(Vec3 position) {
  // Must come before the write, as it saves the transform the object is leaving.
  NoteMove();
  local_position_ = position;
  MarkMatrixStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  NoteMove();
  local_rotation_ = rotation;
  MarkMatrixStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  local_scale_ = scale;
  MarkMatrixStale();
}

Quat SceneObject::Rotation() const {
  if (matrix_stale_) RefreshMatrix();
  return rotation_;
}

Vec3 SceneObject::Scale() const {
  return parent_ ? parent_->Scale() * local_scale_ : local_scale_;
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_->ToLocal(position));
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(glm::conjugate(parent_->Rotation()) * rotation);
}

// Goes down from the top, undoing position, rotation and scale at each level. Below an unrotated
// parent at x = 10 with scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
Vec3 SceneObject::ToLocal(Vec3 world_point) const {
  if (!parent_) return world_point;
  const Vec3 offset = parent_->ToLocal(world_point) - local_position_;
  return DivideOr(glm::conjugate(local_rotation_) * offset, local_scale_, Vec3(0));
}

void SceneObject::RefreshMatrix() const {
  const glm::mat3 turn = glm::mat3_cast(local_rotation_);
  matrix_ = Mat4(Vec4(turn[0] * local_scale_.x, 0), Vec4(turn[1] * local_scale_.y, 0),
                 Vec4(turn[2] * local_scale_.z, 0), Vec4(local_position_, 1));
  rotation_ = local_rotation_;
  if (const SceneObject* above = parent()) {
    matrix_ = above->Matrix() * matrix_;
    // Matrix() has just refreshed the parent, so its rotation can be read directly.
    rotation_ = above->rotation_ * rotation_;
  }
  matrix_stale_ = false;
}

void SceneObject::MarkMatrixStale() {
  // A fresh matrix implies fresh ancestors, so below a stale one all are stale already.
  if (matrix_stale_) return;
  matrix_stale_ = true;
  for (SceneObject* child : children_) child->MarkMatrixStale();
}

// Only the first move in a step is noted: going from 0 to 1 and then to 3 leaves one glide
// starting at 0. A move outside a step cancels the glide, so the object jumps.
void SceneObject::NoteMove() {
  World& world = World::Get();
  const std::uint64_t step = world.running_step_;
  if (step == 0) {
    moved_in_step_ = 0;
  } else if (step != moved_in_step_ && step != placed_in_step_) {
    moved_in_step_ = step;
    world.glides_.push_back({this, local_position_, local_rotation_});
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component, ComponentHooks hooks) {
  component->object_ = this;
  component->SetDoomed(IsDestroyed());
  World::Get().Register(*components_.emplace_back(std::move(component)), hooks);
}

// Layer and step marks are not reset here, because Adopt and Link set them when the object is used
// again.
void SceneObject::Renew() {
  ExpireRefs();
  SetDoomed(false);
  tag.clear();
  opacity = 1;
  sorting_offset = 0;
  local_position_ = Vec3(0);
  local_rotation_ = kNoRotation;
  local_scale_ = Vec3(1);
  active_ = active_in_scene_ = true;
  destroy_requested_ = kept_across_scenes_ = false;
}

SceneObject& NewObject(std::string_view name, Vec3 position) {
  return World::Get().root().AddChild(name, position);
}

SceneObject* FindObject(std::string_view name) {
  return FindBy(&SceneObject::name, name);
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
  std::vector<SceneObject*> all;
  VisitScene([&](SceneObject& object) {
    if (object.tag == tag) all.push_back(&object);
    return true;
  });
  return all;
}

void VisitScene(const std::function<bool(SceneObject&)>& visit) {
  VisitBelow(World::Get().root(), visit);
}

}  // namespace orbly
