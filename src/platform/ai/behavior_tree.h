#pragma once

#include "platform/scene/scene_object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// A small behaviour-tree runtime. A tree is a BehaviorTree component on an object, whose root task runs once
// a frame; tasks share named variables through it.
//
//     auto& tree = cat.Add<BehaviorTree>();
//     tree.SetVariable("Strength", 100.f);
//     auto& hungry = tree.SetRoot<Sequence>();
//     hungry.Add<CompareSharedFloat>("Strength", CompareSharedFloat::kLessThan, 90.f);
//     hungry.Add<GoEat>();

namespace orbly {

class BehaviorTree;

enum class TaskStatus { kFailure, kSuccess, kRunning };

/// A variable of a tree, shared by every task that holds it under the same name.
template <class T>
class SharedVariable {
 public:
  SharedVariable() : value_(std::make_shared<T>()) {}
  T Value() const { return *value_; }
  void SetValue(T value) { *value_ = value; }

 private:
  friend class BehaviorTree;
  explicit SharedVariable(std::shared_ptr<T> value) : value_(std::move(value)) {}
  std::shared_ptr<T> value_;
};

/// One node of a tree. A task is started, updated in every frame until it no longer reports kRunning, and
/// ended; the tree may also end it early when it is switched off.
class TreeTask {
 public:
  virtual ~TreeTask() = default;

  /// Once, when the tree first wakes, with the tree and its object in place.
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  /// After its last update, or when it is cut short.
  virtual void OnEnd() {}

  BehaviorTree& tree() const { return *tree_; }
  SceneObject& object() const;
  bool IsRunning() const { return running_; }

 protected:
  /// Starts `task` if it is not running, updates it, and ends it once it is done.
  static TaskStatus Tick(TreeTask& task);
  /// Ends `task` early if it is running, and all that it runs.
  static void Stop(TreeTask& task);
  virtual void StopChildren() {}

 private:
  friend class BehaviorTree;
  friend class Composite;
  virtual void Wake(BehaviorTree& tree);

  BehaviorTree* tree_ = nullptr;
  bool running_ = false;
};

/// A task that does something over one or more frames.
class Action : public TreeTask {};
/// A task that answers a question in one update.
class Conditional : public TreeTask {};

/// A task that runs others.
class Composite : public TreeTask {
 public:
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto task = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *task;
    children_.push_back(std::move(task));
    return added;
  }

 protected:
  const std::vector<std::unique_ptr<TreeTask>>& children() const { return children_; }
  void StopChildren() override;

 private:
  void Wake(BehaviorTree& tree) override;
  std::vector<std::unique_ptr<TreeTask>> children_;
};

/// Runs its children in turn until one ends with `kEndsOn`, and ends as that one did; when none does, it
/// ends as the last one did.
template <TaskStatus kEndsOn>
class Chain final : public Composite {
 public:
  void OnStart() override { current_ = 0; }
  TaskStatus OnUpdate() override {
    while (current_ < children().size()) {
      const TaskStatus status = Tick(*children()[current_]);
      if (status == kEndsOn || status == TaskStatus::kRunning) return status;
      ++current_;
    }
    return kEndsOn == TaskStatus::kFailure ? TaskStatus::kSuccess : TaskStatus::kFailure;
  }

 private:
  std::size_t current_ = 0;
};

/// Runs its children in turn while they succeed; fails with the first that fails.
using Sequence = Chain<TaskStatus::kFailure>;
/// Runs its children in turn until one succeeds; fails when they all fail.
using Selector = Chain<TaskStatus::kSuccess>;

/// Succeeds while a shared float compares with a value as asked.
class CompareSharedFloat final : public Conditional {
 public:
  enum Comparison { kLessThan, kGreaterThan };

  CompareSharedFloat(std::string variable, Comparison comparison, float value)
      : variable_(std::move(variable)), comparison_(comparison), value_(value) {}

  void OnAwake() override;
  TaskStatus OnUpdate() override;

 private:
  std::string variable_;
  Comparison comparison_;
  float value_;
  SharedVariable<float> shared_;
};

/// Runs a tree of tasks on its object, once a frame, starting it over each time it ends.
class BehaviorTree final : public Component {
 public:
  /// Replaces the root task.
  template <class T, class... Args>
  T& SetRoot(Args&&... args) {
    auto task = std::make_unique<T>(std::forward<Args>(args)...);
    T& root = *task;
    root_ = std::move(task);
    awake_ = false;
    return root;
  }

  /// Starts the tree each time the component is switched on.
  bool StartWhenEnabled = true;
  /// Starts it over once its root has ended.
  bool RestartWhenComplete = true;

  /// The variable of that name, made with a default value if it is not there yet. A name holds one type.
  template <class T>
  SharedVariable<T> GetVariable(std::string_view name) {
    Variable& found = variables_[std::string(name)];
    if (!found.value) found = {typeid(T), std::make_shared<T>()};
    if (found.type != typeid(T)) return {};
    return SharedVariable<T>(std::static_pointer_cast<T>(found.value));
  }
  template <class T>
  void SetVariable(std::string_view name, T value) {
    GetVariable<T>(name).SetValue(value);
  }

  /// The root is running, or will start in the next update.
  bool IsExecuting() const { return executing_; }

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  struct Variable {
    std::type_index type = typeid(void);
    std::shared_ptr<void> value;
  };

  std::unique_ptr<TreeTask> root_;
  std::map<std::string, Variable, std::less<>> variables_;
  bool awake_ = false;
  bool executing_ = false;
};

}  // namespace orbly
