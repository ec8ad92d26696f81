/*
 * Holds the table of goals, with the picture and wording for each kind of level, and builds the
 * panel that announces the goal. BuildIntro makes one page for each row and files it in
 * panels.intro_pages under its game type. A single clip, started when the panel is shown, brings
 * the board in, holds it, takes it away and reports to endanim at its start and end.
 */
#include <fmt/core.h>

#include "content/ui/level_ui_parts.h"
#include "model/commondata.h"
#include "screens/level/endanim.h"

namespace orbly {
namespace {

/// It is over just before the board rises.
constexpr float kIntroSeconds = 1.95f;

// The "{}" takes the current target; a task without it ignores the number. The icon may be null
// only for types whose case in AddGoalPicture does not use it, as with kTimed and kPressure.
constexpr std::array<GoalLook, 9> kGoalLooks{{
    {GameType::kTimed, nullptr, "Pop every bubble in {}\u00a0seconds!", "The time ran out."},
    {GameType::kTopClearing, "ui/goal_top", "Clear {} of the top bubbles!", "The top is not clear yet."},
    {GameType::kRescue, "board/friend_small", "Set {} of your friends free!",
     "Your friends are still waiting."},
    {GameType::kRotatingMonster, "board/icon_monster_53", "Pop every bubble around the Monster King!",
     "The Monster King is still spinning."},
    {GameType::kMonsterDrop, "board/icon_monster_54", "Drop {} of the monsters!",
     "The monsters are still up there."},
    {GameType::kPressure, nullptr, "Pop them all before they sink to the line!",
     "The bubbles reached the line."},
    {GameType::kEnergyCore, "board/bubble_50", "Pop every bubble around the energy core!",
     "The core is still trapped."},
    {GameType::kTigerDrop, "board/icon_monster_59", "Drop the tiger!", "The tiger is still up there."},
    {GameType::kDragonDrop, "board/icon_monster_60", "Drop the dragon!", "The dragon is still up there."},
}};

void AddBubble(SceneObject& page, int index, Vec2 position, float scale = 1) {
  // Wraps around the sprites 1 to 6, so index 6 shows bubble_1 again.
  AddPicture(page, fmt::format("board/bubble_{}", index % 6 + 1), position, scale);
}

// Colours come in pairs, and the row is centred with 39 units between bubbles. Six reach from
// -97.5 to 97.5 and five from -78 to 78, so a row of five sits in the gaps of a row of six.
void AddBubbleRow(SceneObject& page, int count, float y, int first_color = 0) {
  for (int i = 0; i < count; ++i) {
    AddBubble(page, first_color + i / 2,
              {39 * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), y});
  }
}

void AddBubbleRing(SceneObject& page, const char* centre) {
  constexpr int kBubbles = 10;
  for (int i = 0; i < kBubbles; ++i) {
    // Steps of 36 degrees at radius 55 put neighbours about 34 apart, close to the 39 of a row
    // times the scale of 0.86.
    AddBubble(page, i / 2, Vec2(AboutZ(360.f * static_cast<float>(i) / kBubbles) * Vec3(55, 0, 0)), 0.86f);
  }
  AddFitted(page, centre, {0, 0}, 76);
}

void AddGoalPicture(SceneObject& page, const GoalLook& goal) {
  switch (goal.type) {
    case GameType::kTimed:
      // Bubbles bursting away from the clock on both sides.
      for (const float side : {-1.f, 1.f}) {
        // The left side shows bubbles 1 to 3, the right side 4 to 6.
        const int first = side < 0 ? 0 : 3;
        AddBubble(page, first, {76 * side, 36}, 0.9f);
        AddBubble(page, first + 1, {112 * side, 2});
        AddBubble(page, first + 2, {80 * side, -34}, 0.8f);
        AddPicture(page, "ui/sparkle", {134 * side, 40}, 0.5f);
        AddPicture(page, "ui/sparkle", {118 * side, -38}, 0.35f);
      }
      AddPicture(page, "ui/goal_time", {0, 0}, 1.15f);
      break;
    case GameType::kTopClearing:
      AddBubbleRow(page, 7, 28);
      AddFrame(page, "ui/bar_track", {0, 56}, {290, 24});
      AddPicture(page, "ui/arrow", {0, -30}, 1.4f).flip_y = true;
      for (const float x : {-78.f, 78.f}) AddPicture(page, "board/top_prize", {x, -26}, 1.1f);
      break;
    case GameType::kRescue:
      AddPicture(page, "board/friend_big", {0, 0}, 1.05f);
      AddPicture(page, "board/friend_middle", {-102, -20}, 0.9f);
      AddPicture(page, "board/friend_small", {100, -6}, 1.4f);
      break;
    case GameType::kRotatingMonster:
    case GameType::kEnergyCore:
      AddBubbleRing(page, goal.icon);
      break;
    case GameType::kPressure:
      AddBubbleRow(page, 6, 48);
      AddBubbleRow(page, 5, 14, 3);
      for (const float x : {-70.f, 0.f, 70.f}) AddPicture(page, "ui/arrow", {x, -26}, 0.75f);
      AddPicture(page, "ui/goal_line", {0, -58});
      break;
    default:
      // Serves the monster, tiger and dragon drops. A type that ends up here must have an icon,
      // because a null pointer cannot become a string_view.
      AddPicture(page, "board/pot_gold", {0, -14}, 0.9f);
      AddPicture(page, goal.icon, {0, 26}, 1.6f);
      for (const float x : {-92.f, 92.f}) AddPicture(page, "ui/arrow", {x, 0}, 1.1f);
  }
}

SceneObject& AddPage(SceneObject& panel, const GoalLook& goal) {
  SceneObject& page = AddGroup(panel, fmt::format("traget{}", static_cast<int>(goal.type)));
  AddGoalPicture(AddGroup(page, "Picture", {0, 32}), goal);
  Label& task = AddSentence(page, "", {0, -90}, {320, 70}, 28);
  // The goal is kept by reference, so it must be a row of the static table and not a copy. Filling
  // in the text on showing picks up the target of the level being played.
  WhenShown(page, [&task, &goal] {
    // The pattern comes from the table at run time, hence fmt::runtime. A target of 12 gives
    // "Clear 12 of the top bubbles!".
    task.text = fmt::format(fmt::runtime(goal.task), Commondata.current_target_quliity);
  });
  return page;
}

}  // namespace

std::span<const GoalLook> GoalLooks() {
  return kGoalLooks;
}

void BuildIntro(SceneObject& root, MainLayerManager& panels) {
  SceneObject& intro = AddGroup(root, "GameTargetPanel");
  // Hidden before the animation is added, so that the clip first plays when the finished panel is
  // shown.
  intro.SetActive(false);
  panels.GameTargetPanel = intro;
  auto& ending = intro.Add<endanim>();
  ending.dialog_show = AudioClip("dialog_show");
  auto& animation = intro.Add<Animation>();
  animation.play_on_enable = true;
  AnimationClip& clip = animation.AddClip("GameSceneTarger", kIntroSeconds);

  // The board arrives by 0.35 seconds, rests at y 50 until 1.65 and has dropped to -200 by 1.95.
  const float leaves = kIntroSeconds - 0.3f;
  const Vec2 rest{0, 50};
  const Curve<Vec2> slide{{0, {0, 330}},
                          {0.35f, rest, Ease::kOutBack},
                          {leaves, rest},
                          {kIntroSeconds, {0, -200}, Ease::kInBack}};
  SceneObject& shade = AddGroup(intro, "Shade");
  // Softens the 0.68 of AddDim to about 0.41.
  shade.opacity = 0.6f;
  // AddDim and AddPanel both start hidden. Here they are switched on for good, and the intro
  // object alone decides whether they are seen.
  AddDim(shade).SetActive(true);
  SceneObject& board = AddGroup(intro, "Board");
  const Panel panel = AddPanel(board, "Panel", "", {400, 320});
  panel.object.SetActive(true);
  panel.object.Add<ShowLevel>(panel.title, "Level ");
  AddFrame(panel, "ui/inset", {0, 30}, {330, 160});
  for (const GoalLook& goal : kGoalLooks) panels.intro_pages[goal.type] = AddPage(panel, goal);

  clip.Move(board, slide)
      .Fade(intro, {{0, 0.f}, {0.15f, 1.f}, {kIntroSeconds - 0.12f, 1.f}, {kIntroSeconds, 0.f}})
      .At(0, [&ending] { ending.playDialogShow(); })
      .At(kIntroSeconds, [&ending] { ending.closeAnimation(); });
}

}  // namespace orbly
