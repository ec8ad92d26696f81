/*
 * Reuses scene objects: Spawn builds a template on an idle object, or on a new one if none is
 * idle, and TakeBack renews a returned object for the next Spawn.
 */
#include "platform/scene/object_pool.h"

#include "platform/engine.h"

namespace orbly {
namespace {

struct NamedPools {
  std::map<std::string, ObjectPool, std::less<>> by_name;
};

}  // namespace

ObjectPool& ObjectPool::Named(std::string_view name) {
  // Creates the pool on first use. Map nodes stay in place, so the reference survives the adding
  // of other pools.
  return Engine::Get().Ensure<NamedPools>().by_name[std::string(name)];
}

SceneObject* ObjectPool::Spawn(const Template& source, const Placement& placement) {
  if (idle_.empty()) idle_.push_back(std::make_unique<SceneObject>());
  std::unique_ptr<SceneObject> blank = std::move(idle_.back());
  idle_.pop_back();
  blank->pool_ = this;
  SceneObject* object = Resources::Get().BuildOn(std::move(blank), source, placement);
  // A build that gives null leaves no entry in out_.
  if (object) out_.push_back(object);
  return object;
}

void ObjectPool::Despawn(SceneObject& object) {
  object.SetActive(false);
  object.Destroy();
}

void ObjectPool::DespawnAfter(SceneObject& object, float seconds) {
  // The call holds the pool by address, so the pool has to outlive the wait.
  Scheduler::Get().After(object, seconds, [this, &object] { Despawn(object); });
}

void ObjectPool::TakeBack(std::unique_ptr<SceneObject> object) {
  std::erase(out_, object.get());
  object->Renew();
  idle_.push_back(std::move(object));
}

}  // namespace orbly
