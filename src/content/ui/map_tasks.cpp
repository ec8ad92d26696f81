#include <fmt/core.h>

#include "content/ui/kit.h"
#include "content/ui/map_screen.h"
#include "screens/map/main_menu.h"
#include "screens/tasks/reward_tasks.h"

namespace orbly {
namespace {

constexpr float kRowHeight = 112;
constexpr float kRowPitch = 120;
constexpr float kListWidth = 360;

struct TaskLook {
  const char* icon;
  const char* sentence;  ///< "{}" stands for the stage's target, or for its level.
};

constexpr std::array<TaskLook, 9> kTaskLooks{{
    {"ui/gift", "A welcome gift from the cats"},
    {"ui/trophy", "Win {} levels"},
    {"ui/star", "Collect {} stars"},
    {"ui/star_big", "Win level {} with three stars"},
    {"board/bubble_12", "Shoot 20 rainbow boosters"},
    {"board/bubble_11", "Shoot 20 rocket boosters"},
    {"board/swap_arrow", "Swap your bubble {} times"},
    {"board/bubble_3", "Shoot {} bubbles"},
    {"ui/glyph_trophy", "Chain 500 combos of five"},
}};

void AddTaskRow(SceneObject& list, int number, const TaskLook& look, SceneObject& badge_button) {
  const float y = -kRowPitch / 2 - kRowPitch * static_cast<float>(number - 1);
  SceneObject& row = AddGroup(list, fmt::format("Task{}", number), {0, y});
  AddFrame(row, "ui/inset", {0, 0}, {kListWidth, kRowHeight});
  AddFitted(row, look.icon, {-kListWidth / 2 + 42, 4}, 56);

  // The row's number tells it which task it shows; it is not drawn.
  Label& number_label = AddCaption(row, std::to_string(number), {0, 0}, 10, 10);
  number_label.object().name = "LabelEdit";
  number_label.object().SetActive(false);

  // A task that is complete keeps the texts it was built with: those of its last stage.
  const RewardTask& task = *RewardTask::Find(number);
  const int last_stage = task.Stages() - 1;
  Label& description =
      AddCaption(row, fmt::format(fmt::runtime(look.sentence), task.targets.back()), {-100, 26}, 19, 196);
  description.style.align = TextAlign::kLeft;
  description.object().name = "description";

  SceneObject& progress = AddGroup(row, "progress", {20, -22});
  ProgressBar& bar = AddProgressBar(progress, "Bar", {0, 0}, 170, "ui/bar_gold");
  // White with a dark edge, to read on the gold fill as well as on the dark track.
  const auto add_count = [&progress](std::string text, float x, float width) -> Label& {
    Label& count = AddCaption(progress, std::move(text), {x, 0}, 15, width, kWhite);
    count.style.outline_width = 3;
    count.style.outline = kInk;
    return count;
  };
  Label& left = add_count("0", -30, 60);
  left.object().name = "leftLabel";
  Label& right = add_count("1", 30, 60);
  right.object().name = "rightLabel";
  add_count("/", 0, 20);

  SceneObject& reward = AddGroup(row, "Reward", {kListWidth / 2 - 50, 26});
  AddFitted(reward, "ui/coin", {-18, 0}, 28);
  // Read from the coin rightwards, so that a wide sum such as "x160" never runs into the coin.
  Label& gold = AddCaption(reward, fmt::format("x{}", task.Reward(last_stage)), {0, 0}, 18, 48, kWoodBrown);
  gold.style.align = TextAlign::kLeft;
  gold.object().name = "rightLabel2";

  auto& item = row.Add<TaskItem>();
  item.labelEdit = number_label;
  item.progress = progress;
  item.bar = bar;
  item.leftLabel = left;
  item.rightLabel = right;
  item.description = description;
  item.rightLabel2 = gold;
  item.RewardButton = badge_button;
  item.descriptionText = look.sentence;
  const std::string task_number = std::to_string(number);
  Button& claim = AddButton(row, "getReward", {.text = "Claim", .width = 170}, {20, -20},
                            [&item, task_number] { item.onButtonClick(task_number); });
  item.getReward = claim.object();
  // Until it is claimed, the welcome gift is all button.
  claim.object().SetActive(number == 1);
  progress.SetActive(number != 1);
}

}  // namespace

void BuildTaskButton(SceneObject& column, MainMenu& menu, float y) {
  Button& button =
      AddTileButton(column, "ButtonTasks", "ui/tasks", {48, y}, Call(menu, &MainMenu::ShowTaskPanel));
  Label& count = AddBadge(button.face(), "LabelEdit", {24, 24});
  auto& badge = button.object().Add<TaskNumber>();
  badge.LabelEdit = count;
  badge.Badge = count.object().parent();
}

SceneObject& BuildTaskPanel(SceneObject& root, MainMenu& menu) {
  const Panel panel = AddPanel(root, "PanelTasks", "Tasks", {400, 600}, Hue::kPurple);
  SceneObject& badge_button = *root.FindChild("Left/ButtonTasks");
  const auto count = static_cast<float>(kTaskLooks.size());
  ScrollView& scroll = AddScrollView(panel, "TaskList", {0, -20}, {kListWidth + 10, 500}, kRowPitch * count);
  for (std::size_t i = 0; i < kTaskLooks.size(); ++i) {
    AddTaskRow(*scroll.content, static_cast<int>(i) + 1, kTaskLooks[i], badge_button);
  }
  AddCloseButton(panel, Call(menu, &MainMenu::HideTaskPanel));
  return panel;
}

}  // namespace orbly
