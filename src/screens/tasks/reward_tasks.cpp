/*
 * Drives the milestone list from one constant table, with the count of claimed stages in the
 * preferences store as the state of each task. A row finds its task by number, compares the
 * player's progress with the current stage and draws the result. A claim advances the stored stage
 * and pays the coins; then the row is drawn again and the badge recounts what is ready. Nothing
 * caches the stage, so each reader sees a claim at once.
 */
#include "screens/tasks/reward_tasks.h"

#include <charconv>

#include <fmt/core.h>

#include "model/game_data_manager.h"
#include "platform/storage/prefs.h"
#include "platform/ui/transition.h"

namespace orbly {
namespace {

constexpr int kWantedStars = 3;

constexpr std::array kGiftTarget{1};
constexpr std::array kLevelTargets{10, 30, 50, 100};
constexpr std::array kStarTargets{50, 100, 200, 300};
// These are level numbers, not amounts: each stage asks for three stars on the level given here.
constexpr std::array kThreeStarLevels{15, 22, 36, 90, 109};
constexpr std::array kBoosterTargets{20};
constexpr std::array kExchangeTargets{100, 600};
constexpr std::array kShootTargets{5000, 10000};
constexpr std::array kBatterTargets{500};

using Progress = RewardTask::Progress;

// The order must follow the numbers, because Find uses number - 1 as the index. The last column is
// the running total of earlier stages: task 3 starts at 1 + 4 = 5 and task 4 at 5 + 4 = 9. Adding
// a stage shifts the start of each later task and needs a new entry in `GoldNumber` at the same
// place.
const std::array<RewardTask, 9> kTasks{{
    {1, "TaskFace", Progress::kNone, kGiftTarget, 0},
    {2, "TaskLevel", Progress::kLevels, kLevelTargets, 1},
    {3, "TaskStar", Progress::kStars, kStarTargets, 5},
    {4, "TaskLevelStar", Progress::kLevelStars, kThreeStarLevels, 9},
    {5, "TaskRainbow", Progress::kRainbow, kBoosterTargets, 14},
    {6, "TaskClean", Progress::kClean, kBoosterTargets, 15},
    {7, "TaskExchange", Progress::kExchange, kExchangeTargets, 16},
    {8, "TaskShoot", Progress::kShoot, kShootTargets, 18},
    {9, "TaskBatter", Progress::kBatter, kBatterTargets, 20},
}};

int ParseNumber(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

std::span<const RewardTask> RewardTask::All() {
  return kTasks;
}

const RewardTask* RewardTask::Find(int number) {
  return number >= 1 && number <= static_cast<int>(kTasks.size()) ? &kTasks[number - 1] : nullptr;
}

int RewardTask::Stage() const {
  return Prefs::Get().GetInt(key);
}

// `stage` must be below Stages(), as the index is not checked; a completed task's stored stage is
// already one past the end.
int RewardTask::Target(int stage) const {
  return progress == Progress::kLevelStars ? kWantedStars : targets[static_cast<std::size_t>(stage)];
}

int RewardTask::Done(int stage) const {
  const GameDataManager& data = *GameDataManager::Instance();
  switch (progress) {
    case Progress::kNone:
      return 0;
    case Progress::kLevels:
      return data.getLevelNumber();
    case Progress::kStars:
      return TaskItem::getStarNumber();
    case Progress::kLevelStars:
      return TaskItem::getLevelStarNumber(targets[static_cast<std::size_t>(stage)]);
    case Progress::kRainbow:
      return data.getRainbowNumber();
    case Progress::kClean:
      return data.getCleanNumber();
    case Progress::kExchange:
      return data.getExchangeNumber();
    case Progress::kShoot:
      return data.getShootNumber();
    case Progress::kBatter:
      return data.getBatterNumber();
  }
  return 0;
}

// A gift is not reported as ready even while it is unclaimed, so the badge does not count it. The
// check against Stages() has to come before Done and Target, which index by stage.
bool RewardTask::IsReady() const {
  const int stage = Stage();
  if (progress == Progress::kNone || stage >= Stages()) return false;
  return Done(stage) >= Target(stage);
}

// Task 3 at stage 2 reads entry 5 + 2 = 7, which is "90".
int RewardTask::Reward(int stage) const {
  return ParseNumber(GoldNumber[static_cast<std::size_t>(first_reward + stage)]);
}

bool RewardTask::Claim() const {
  const int stage = Stage();
  if (stage >= Stages()) return false;
  // The stage and its coins are stored together, so that no stage is ever paid twice or lost.
  return Prefs::Get().Transaction([this, stage] {
    Prefs::Get().SetInt(key, stage + 1);
    GameDataManager::Instance()->AddCoinNumber(Reward(stage));
  });
}

// --- A row

void TaskItem::OnEnable() {
  selectTask();
}

int TaskItem::getStarNumber() {
  const GameDataManager& data = *GameDataManager::Instance();
  int stars = 0;
  for (int level = 1; level <= data.getLevelNumber(); ++level) stars += data.getLevelStar(level);
  return stars;
}

int TaskItem::getLevelStarNumber(int level) {
  return GameDataManager::Instance()->getLevelStar(level);
}

// A label that names no task leaves the row as it is.
void TaskItem::selectTask() {
  if (const RewardTask* task = RewardTask::Find(ParseNumber(labelEdit->text))) ShowTask(*task);
}

void TaskItem::ShowTask(const RewardTask& task) {
  if (task.progress == Progress::kNone) return ShowGift(task);
  const int stage = task.Stage();
  const bool complete = task.IsComplete();
  // Once complete, the stored stage lies past the last target, so the row falls back to the last
  // stage and shows it full: task 2 at stage 4 shows 100 of 100.
  const int shown_stage = complete ? task.Stages() - 1 : stage;
  const int target = task.Target(shown_stage);
  if (!complete) {
    // These three keep the description text they already have; only the reward and the numbers are
    // filled in.
    const bool keeps_description = task.progress == Progress::kRainbow || task.progress == Progress::kClean ||
                                   task.progress == Progress::kBatter;
    if (!keeps_description) {
      // Takes the table entry instead of Target(), which for task 4 would give 3 at each stage: at
      // stage 1 the text should name level 22.
      description->text =
          fmt::format(fmt::runtime(descriptionText), task.targets[static_cast<std::size_t>(stage)]);
    }
    rightLabel2->text = "x" + std::string(GoldNumber[static_cast<std::size_t>(task.first_reward + stage)]);
  }
  const bool ready = task.IsReady();
  progress->SetActive(!ready);
  getReward->SetActive(ready);
  const int done = complete ? target : task.Done(stage);
  leftLabel->text = std::to_string(done);
  rightLabel->text = std::to_string(target);
  // Progress is not capped at the target, so 45 levels against 30 gives 1.5. The division needs
  // targets above zero, as all those in the tables are.
  bar->SetValue(static_cast<float>(done) / static_cast<float>(target));
}

// An unclaimed gift leaves `progress` and `getReward` as they are; only a claimed one switches
// them.
void TaskItem::ShowGift(const RewardTask& task) {
  if (task.IsComplete()) {
    bar->SetValue(1);
    progress->SetActive(true);
    getReward->SetActive(false);
    leftLabel->text = rightLabel->text = "1";
    return;
  }
  leftLabel->text = "0";
  rightLabel->text = "1";
  rightLabel2->text = "x" + std::string(GoldNumber[static_cast<std::size_t>(task.first_reward)]);
  bar->SetValue(0);
}

// `var` picks the task to claim, while the row redraws the task named by its own label. The badge
// is updated last so that it counts the stage after the claim.
void TaskItem::onButtonClick(const std::string& var) {
  const RewardTask* task = RewardTask::Find(ParseNumber(var));
  if (!task) return;
  task->Claim();
  selectTask();
  if (RewardButton) {
    if (auto* badge = RewardButton->GetInChildren<TaskNumber>()) badge->SetTaskNumber();
  }
}

// --- The badge

void TaskNumber::OnEnable() {
  SetTaskNumber();
}

void TaskNumber::SetTaskNumber() {
  AllLevel = GameDataManager::Instance()->getLevelNumber();
  selectTask();
}

void TaskNumber::selectTask() {
  TaskNumberLabel = 0;
  // Each task adds at most one, even if the player has passed several targets: with 60 levels won
  // and none claimed, task 2 counts once.
  for (const RewardTask& task : RewardTask::All()) TaskNumberLabel += task.IsReady() ? 1 : 0;
  setLabelEdit();
}

// Without a `Badge`, the label's own object is shown or hidden instead.
void TaskNumber::setLabelEdit() {
  (Badge ? *Badge : LabelEdit->object()).SetActive(TaskNumberLabel != 0);
  LabelEdit->text = std::to_string(TaskNumberLabel);
}

}  // namespace orbly
