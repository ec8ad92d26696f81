/*
 * Runs small behavior trees and checks the order in which their tasks start and end. The trees are
 * built from Step, an action that runs for a given number of updates and writes its starts and
 * ends into the fixture's `heard`. A test sets the root, lets frames pass with game().Step() and
 * then compares that list or a shared variable.
 */
#include "platform/ai/behavior_tree.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace orbly {
namespace {

using testing::ElementsAre;

/// Counts down a shared "Count", reports each call and runs for `frames` updates before it ends with
/// `result`.
class Step final : public Action {
 public:
  Step(std::vector<std::string>& heard, std::string name, int frames, TaskStatus result)
      : heard_(heard), name_(std::move(name)), frames_(frames), result_(result) {}

  // The handle is fetched once and kept; writes through it reach the tree's "Count", which reads 0
  // until something sets it.
  void OnAwake() override { count_ = tree().GetVariable<float>("Count"); }
  void OnStart() override {
    heard_.push_back(name_ + " starts");
    left_ = frames_;
  }
  TaskStatus OnUpdate() override {
    count_.SetValue(count_.Value() - 1);
    // The count is lowered before the test, so `frames` of 1 ends on the first update and 3 on the
    // third.
    return --left_ > 0 ? TaskStatus::kRunning : result_;
  }
  void OnEnd() override { heard_.push_back(name_ + " ends"); }

 private:
  std::vector<std::string>& heard_;
  std::string name_;
  int frames_;
  TaskStatus result_;
  int left_ = 0;
  SharedVariable<float> count_;
};

class Trees : public GameTest {
 protected:
  BehaviorTree& tree = NewObject("Thinker").Add<BehaviorTree>();
  std::vector<std::string> heard;
};

TEST_F(Trees, ASequenceStopsAtAFailureAndASelectorAtASuccess) {
  auto& either = tree.SetRoot<Selector>();
  auto& both = either.Add<Sequence>();
  both.Add<Step>(heard, "a", 1, TaskStatus::kSuccess);
  both.Add<Step>(heard, "b", 1, TaskStatus::kFailure);
  both.Add<Step>(heard, "never", 1, TaskStatus::kSuccess);
  either.Add<Step>(heard, "c", 1, TaskStatus::kSuccess);
  either.Add<Step>(heard, "never", 1, TaskStatus::kSuccess);
  // Without this the tree would start over within the three frames and report "a starts" again.
  tree.RestartWhenComplete = false;
  game().Step(3);
  EXPECT_THAT(heard, ElementsAre("a starts", "a ends", "b starts", "b ends", "c starts", "c ends"));
  EXPECT_FALSE(tree.IsExecuting());
}

TEST_F(Trees, ARunningTaskGoesOnAcrossFramesAndTheTreeStartsOverWhenItEnds) {
  auto& steps = tree.SetRoot<Sequence>();
  steps.Add<Step>(heard, "long", 3, TaskStatus::kSuccess);
  steps.Add<CompareSharedFloat>("Count", CompareSharedFloat::kLessThan, -4.f);
  // The first round ends at -3, which is not below -4, so the sequence fails; the second ends at
  // -6 and succeeds. The tree starts over after a failure too, but not before the next frame, or a
  // third start would be heard.
  game().Step(6);
  EXPECT_THAT(heard, ElementsAre("long starts", "long ends", "long starts", "long ends"));
  EXPECT_FLOAT_EQ(tree.GetVariable<float>("Count").Value(), -6) << "the tasks share the variable";
}

TEST_F(Trees, SwitchedOffItEndsWhatRunsAndSwitchedOnItStartsAfresh) {
  tree.SetRoot<Sequence>().Add<Step>(heard, "long", 10, TaskStatus::kSuccess);
  game().Step(2);
  tree.SetEnabled(false);
  game().Step(2);
  tree.SetEnabled(true);
  game().Step();
  EXPECT_THAT(heard, ElementsAre("long starts", "long ends", "long starts"));
  tree.StartWhenEnabled = false;
  tree.SetEnabled(false);
  tree.SetEnabled(true);
  // Switching off added "long ends" as the fourth entry. With StartWhenEnabled off, switching on
  // adds nothing more, even over 20 frames.
  game().Step(20);
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_FALSE(tree.IsExecuting());
}

TEST_F(Trees, AVariableKeepsTheTypeItWasMadeWith) {
  tree.SetVariable("Strength", 55.f);
  EXPECT_FLOAT_EQ(tree.GetVariable<float>("Strength").Value(), 55);
  // Asking for the wrong type yields false and leaves the stored 55 untouched.
  EXPECT_FALSE(tree.GetVariable<bool>("Strength").Value());
  EXPECT_FLOAT_EQ(tree.GetVariable<float>("Strength").Value(), 55);
}

}  // namespace
}  // namespace orbly
