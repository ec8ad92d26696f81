/*
 * Registers the play scene, one template per background, and the pressure level's line and
 * ceiling. Registration only hands the builder functions to Resources. BuildPlayScene lets the
 * smaller builders create the cat, the launcher, the firework spots and the level's interface,
 * collects what they return or fill in on a PlayStage, and gives that to BubbleManager last of
 * all.
 */
#include "content/play/play_scene.h"

#include "content/ui/level_ui.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "play/bubble_manager.h"
#include "play/bullpath.h"
#include "play/guide_dots.h"
#include "play/level_backdrop.h"
#include "play/main_board.h"
#include "screens/level/sprite_animation.h"

namespace orbly {
namespace {

constexpr Vec3 kLaunchPoint{0, -230, 0};
constexpr Vec3 kNextSlot{-80, -282, 0};
// Also the height of shoot_point, 22 units above the launch point.
constexpr float kLowestAimY = -208;
constexpr float kWidestDisplay = 640;

// Sorting orders, all behind the bubbles.
constexpr int kBackgroundOrder = -100;
constexpr int kCeilingOrder = -20;
constexpr int kPressureLineOrder = -15;
constexpr int kCatOrder = -12;
constexpr int kDotsOrder = -10;
constexpr int kLauncherOrder = -8;

// Launch point, bowl and path points are all children's positions or numbers in the same units, so
// moving one of the constants means checking the paths below too.
void BuildLauncher(PlayStage& stage) {
  SceneObject& launcher = NewObject("Launcher");
  stage.shoot_point = launcher.AddChild("shoot_point", {0, kLowestAimY, 0});
  stage.hugePopEffectpos = launcher.AddChild("HugePopFire1", kLaunchPoint);

  stage.bullend = launcher.AddChild("bullend", kLaunchPoint);
  AddSprite(*stage.bullend, "Base", Sprite("board/launcher_base"), Vec2(0), kLauncherOrder);
  stage.ShootPort =
      AddSprite(*stage.bullend, "ShootPort", Sprite("board/launcher_cup"), Vec2(0), kLauncherOrder).object();
  stage.fiveshooteffect = Instantiate(Template("Effects/fiveshooteffect"), {&launcher, kLaunchPoint});

  stage.bullbegin =
      AddSprite(launcher, "bullbegin", Sprite("board/next_bowl"), kNextSlot, kLauncherOrder).object();
  stage.bull_path = stage.bullbegin->Add<bullpath>();
  // Neither path lists its start. The way in arches up to y -206 before it settles at the launch
  // point; the way back dips through y -268, so the two curves stay apart.
  stage.bull_path->path = {{-66, -228, 0}, {-30, -206, 0}, kLaunchPoint};
  stage.bull_path->path_back = {{-36, -268, 0}, kNextSlot};

  stage.lineMesh = launcher.AddChild("lineMesh").Add<GuideDots>(kDotsOrder);
}

// The cat comes in from the left, passes behind the launcher and sits down to its right.
Sprite_Animation& BuildCat() {
  constexpr float kCatHeight = 128;
  SceneObject& plane = NewObject("Plane_animation", {-250, -326, 0});
  plane.SetLocalScale(kCatHeight);
  // At -12 the cat is drawn over the pressure line at -15 but under the guide dots at -10 and the
  // launcher at -8.
  plane.sorting_offset = kCatOrder;
  auto& cat = plane.Add<Sprite_Animation>();
  // Ever nearer, so that it shows its face as it runs.
  cat.Path = {{0.2f, 0.16f, -0.8f}, {1.4f, 0.28f, -1.5f}, {2.5f, 0.18f, -2.2f}, {2.82f, 0, -2.9f}};
  return cat;
}

// Bare places without a sprite: only name and position count. The two Chani spots share one
// position.
void BuildFireworkSpots() {
  constexpr std::pair<const char*, Vec2> kSpots[] = {
      {"FireWork1", {-120, 210}}, {"FireWork2", {125, 170}},   {"FireWork3", {-95, 20}},
      {"FireWork4", {110, -20}},  {"FireworkChani", {0, 300}}, {"FireworkChani2", {0, 300}},
  };
  SceneObject& sky = NewObject("Fireworks");
  for (const auto& [name, position] : kSpots) sky.AddChild(name, Vec3(position, 0));
}

void BuildPlayScene() {
  // First in the scene, because it is looked up by name often.
  SceneObject& controller = NewObject("Controller");
  controller.tag = "BallController";
  NewObject("Main Camera").Add<Camera>().background = Rgb(0x5bb8f5);

  PlayStage stage;
  stage.game_bg = NewObject("game_bg");
  stage.sprite_animation = BuildCat();
  BuildLauncher(stage);
  BuildFireworkSpots();
  const LevelUi ui = BuildLevelUi();
  stage.hud = ui.hud;
  stage.panels = ui.panels;

  // The manager comes last, when the stage is filled and the grid and the board are already on the
  // controller.
  controller.Add<BubbleGrid>();
  controller.Add<MainBoard>();
  controller.Add<BubbleManager>(stage);
}

void BuildBackground(SceneObject& background, int number) {
  background.Add<SpriteRenderer>(Sprite("backgrounds/bg" + std::to_string(number)), kBackgroundOrder);
}

void BuildPressureLine(SceneObject& line) {
  constexpr Vec2 kSize{kWidestDisplay, 20};
  line.SetLocalPosition({0, kPressureLineY, 0});
  // Both colours have the same place and size, so changing from one to the other shifts nothing.
  AddSprite(line, "blueLine", Sprite("board/pressure_calm"), Vec2(0), kPressureLineOrder).size = kSize;
  AddSprite(line, "redLine", Sprite("board/pressure_alarm"), Vec2(0), kPressureLineOrder).size = kSize;
}

void BuildCeiling(SceneObject& ceiling) {
  SpriteRenderer& planks =
      AddSprite(ceiling, "Planks", Sprite("board/pressure_ceiling"), Vec2(0), kCeilingOrder);
  // Must be read before the size changes. A centred sprite 40 high has its edge at -20; at 800
  // that becomes -400, so the object moves up by 380 and the edge is at -20 again.
  const float lower_edge = planks.Extent().min.y;
  // Enough to fill any display from as low as the board can sink. It grows upward only.
  planks.size = Vec2(kWidestDisplay, 800);
  planks.object().SetLocalPosition({0, lower_edge - planks.Extent().min.y, 0});
}

}  // namespace

void RegisterPlayScene(Resources& resources) {
  resources.AddScene("MainPlayScene", BuildPlayScene);
  resources.AddTemplate("Play/pressLine", BuildPressureLine);
  resources.AddTemplate("Play/TopParent", BuildCeiling);
  // Numbers start at 1. Each builder captures its own copy, as the loop variable is gone by the
  // time a template is built.
  for (int number = 1; number <= kBackgroundCount; ++number) {
    resources.AddTemplate("Prefabs/BG" + std::to_string(number),
                          [number](SceneObject& background) { BuildBackground(background, number); });
  }
}

}  // namespace orbly
