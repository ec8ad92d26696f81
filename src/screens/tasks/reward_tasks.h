#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/render/label.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/progress_bar.h"

namespace orbly {

/// One of the nine milestones that pay coins. Its stages are claimed one by one, by hand; the key in the
/// preferences store counts the stages claimed.
struct RewardTask {
  enum class Progress {
    kNone,        ///< A gift that waits only to be claimed.
    kLevels,      ///< The highest level won.
    kStars,       ///< The stars of levels 1 to the highest won.
    kLevelStars,  ///< The stars of the stage's level; three are wanted.
    kRainbow,     ///< Colour boosters shot.
    kClean,       ///< Clean boosters shot.
    kExchange,    ///< Shooters swapped.
    kShoot,       ///< Shots.
    kBatter,      ///< Combos that reached five.
  };

  int number;  ///< 1 to 9, as the list shows them.
  const char* key;
  Progress progress;
  /// Each stage's target; for `kLevelStars` each stage's level.
  std::span<const int> targets;
  int first_reward;  ///< The index into `GoldNumber` of the first stage's reward.

  int Stages() const { return static_cast<int>(targets.size()); }
  /// The stages claimed so far.
  int Stage() const;
  bool IsComplete() const { return Stage() >= Stages(); }
  /// What a stage asks for: its target, or three stars.
  int Target(int stage) const;
  /// How far the player has come towards `stage`.
  int Done(int stage) const;
  /// The current stage can be claimed.
  bool IsReady() const;
  int Reward(int stage) const;
  /// Pays the current stage and moves on; false when the task is complete.
  bool Claim() const;

  /// The nine, by number.
  static std::span<const RewardTask> All();
  static const RewardTask* Find(int number);
};

/// The coins of each stage, in the order of the tasks and their stages.
inline constexpr std::array<const char*, 21> GoldNumber{"20",  "10",  "20", "40",  "60", "30",  "60",
                                                        "90",  "120", "30", "60",  "90", "120", "160",
                                                        "160", "160", "40", "120", "40", "160", "160"};

/// One row of the task list. Its label "LabelEdit" says, by its text, which task it shows.
class TaskItem final : public Component {
 public:
  Ref<Label> labelEdit;
  Ref<SceneObject> progress;  ///< The bar, with `leftLabel` and `rightLabel`.
  Ref<ProgressBar> bar;
  Ref<Label> leftLabel;   ///< How far.
  Ref<Label> rightLabel;  ///< The target.
  Ref<Label> description;
  Ref<Label> rightLabel2;         ///< The reward.
  Ref<SceneObject> getReward;     ///< The claim button.
  Ref<SceneObject> RewardButton;  ///< Carries the badge.
  /// What `description` says of a stage; "{}" stands for its target, or for task 4 its level.
  std::string descriptionText = "{}";

  /// Shows the task's current stage.
  void selectTask();
  /// Claims the current stage of task `var`, given as its number.
  void onButtonClick(const std::string& var);
  /// The stars of levels 1 to the highest won.
  static int getStarNumber();
  static int getLevelStarNumber(int level);

  void OnEnable() override;

 private:
  void ShowTask(const RewardTask& task);
  void ShowGift(const RewardTask& task);
};

/// The badge on the button that opens the task list: how many stages are ready to claim.
class TaskNumber final : public Component {
 public:
  Ref<Label> LabelEdit;
  Ref<SceneObject> Badge;  ///< Hidden, with `LabelEdit`, while nothing is ready.
  int TaskNumberLabel = 0;
  int AllLevel = 0;  ///< The highest level won.

  void SetTaskNumber();
  void selectTask();
  void setLabelEdit();

  void OnEnable() override;
};

}  // namespace orbly
