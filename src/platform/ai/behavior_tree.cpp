/*
 * Drives a tree of tasks from the component's update: the root is ticked, and composites tick
 * their children through the same function. Waking runs down the whole tree before the first tick,
 * because object() and the shared variables need the tree pointer it sets.
 */
#include "platform/ai/behavior_tree.h"

namespace orbly {

SceneObject& TreeTask::object() const {
  return tree_->object();
}

void TreeTask::Wake(BehaviorTree& tree) {
  tree_ = &tree;
  OnAwake();
}

TaskStatus TreeTask::Tick(TreeTask& task) {
  if (!task.running_) {
    task.running_ = true;
    task.OnStart();
  }
  const TaskStatus status = task.OnUpdate();
  // If the update itself got this task stopped, Stop has already called OnEnd; testing running_
  // again keeps it from being called twice.
  if (status != TaskStatus::kRunning && task.running_) {
    task.running_ = false;
    task.OnEnd();
  }
  return status;
}

void TreeTask::Stop(TreeTask& task) {
  if (!task.running_) return;
  task.StopChildren();
  task.running_ = false;
  task.OnEnd();
}

void Composite::Wake(BehaviorTree& tree) {
  TreeTask::Wake(tree);
  for (const auto& child : children_) child->Wake(tree);
}

void Composite::StopChildren() {
  for (const auto& child : children_) Stop(*child);
}

void CompareSharedFloat::OnAwake() {
  shared_ = tree().GetVariable<float>(variable_);
}

TaskStatus CompareSharedFloat::OnUpdate() {
  const float value = shared_.Value();
  // Both comparisons are strict: a value of 90 against a limit of 90 fails either way.
  const bool holds = comparison_ == kLessThan ? value < value_ : value > value_;
  return holds ? TaskStatus::kSuccess : TaskStatus::kFailure;
}

void BehaviorTree::OnEnable() {
  if (StartWhenEnabled) executing_ = true;
}

void BehaviorTree::OnUpdate() {
  if (!root_ || !executing_) return;
  if (!awake_) {
    awake_ = true;
    root_->Wake(*this);
  }
  const TaskStatus status = TreeTask::Tick(*root_);
  if (status != TaskStatus::kRunning && !RestartWhenComplete) executing_ = false;
}

void BehaviorTree::OnDisable() {
  if (root_) TreeTask::Stop(*root_);
  executing_ = false;
}

}  // namespace orbly
