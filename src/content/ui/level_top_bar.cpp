/*
 * Builds the bar above the board: a wooden beam with a clock or a goal counter on the left, the
 * score with its three stars in the middle and the level number on the right. BuildTopBar creates
 * the parts and stores in PlayHud those that change during play. The clock and the counter share
 * one place, and the LevelLoaded event prompts ModelShow and the level number to update.
 * RegisterFlyingStars supplies the templates of the stars that fly to the score bar.
 */
#include <cmath>

#include "content/ui/level_ui_parts.h"
#include "screens/hud/time_show_control.h"

namespace orbly {
namespace {

constexpr float kBeamEdge = 333;
constexpr float kBeamHeight = 70;
constexpr float kBeamMiddle = 368;
constexpr float kScoreBarWidth = 206;
const Vec2 kTargetPill{-165, kBeamMiddle};
constexpr float kTargetPillWidth = 136;
/// Where the icon or the dial sits in that pill.
const Vec2 kPillIcon{-42, 0};

struct FlyingStar {
  const char* path;
  Vec2 swing;  ///< The point that it passes on its way up.
};
// From left to right, in step with the slots that AddScore fills. The paths serve both to register
// the templates and to look them up, so keep them in this one table.
const std::array<FlyingStar, 3> kFlyingStars{
    {{"UI/starLeftMove", {-110, 40}}, {"UI/starMiddleMove", {70, 20}}, {"UI/starRightMove", {150, 60}}}};

/// The beam, and for screens taller or wider than the design a wall and an awning that hide the board above
/// it.
void AddStall(SceneObject& bar) {
  constexpr int kTilesToEachSide = 2;
  constexpr float kAwningEdge = 412;
  // Five tiles from -2 to 2, each a design width from the next, so that the middle one covers the
  // design and the others reach beyond it.
  for (int tile = -kTilesToEachSide; tile <= kTilesToEachSide; ++tile) {
    const float x = static_cast<float>(tile) * kDesignWidth;
    // Mirrored in turn, so that the grain runs on across the joints.
    AddPicture(bar, "ui/plank", {x, kBeamEdge + kBeamHeight}).flip_x = tile % 2 == 0;
    // Flipped the opposite way from the plank above it. The test is against 0 because -1 % 2 is -1
    // in C++, so a test against 1 would miss the tiles on the left.
    AddPicture(bar, "ui/plank", {x, kBeamEdge}).flip_x = tile % 2 != 0;
    SpriteRenderer& awning = AddFrame(bar, "ui/awning", {x, kAwningEdge}, {kDesignWidth, 600});
    awning.object().name = "Awning";
  }
}

void AddTarget(SceneObject& counter, PlayHud& hud) {
  AddFrame(counter, "ui/pill", {0, -1}, {kTargetPillWidth, 54});
  SceneObject& icons = AddGroup(counter, "LevelTarget", kPillIcon);
  hud.levelTarget = icons.Add<target>();
  for (const GoalLook& goal : GoalLooks()) {
    // The icons lie on top of each other, one for each goal type that has one, so only the current
    // goal's may be active. A goal without an icon adds nothing to the list.
    if (goal.icon) hud.levelTarget->icons[goal.type] = AddFitted(icons, goal.icon, {0, 0}, 50).object();
  }
  Label& count = AddCaption(counter, "", {20, 0}, 24, 74);
  count.object().name = "score";
  // Sits on the counter's parent, so that it stays active while the counter is hidden. The counter
  // must therefore already hang in the bar.
  hud.n_change = counter.parent()->Add<numChanged>(count);
}

void AddClockFlash(SceneObject& dial) {
  SceneObject& flash = AddPicture(dial, "ui/glow", {0, 0}).object();
  auto& model = flash.Add<ModelTime>();
  auto& animation = flash.Add<Animation>();
  animation.play_on_enable = true;
  // The glow grows and fades out in the same 0.6 seconds, and the event at the end tells the
  // model. A new length has to be set in all four places.
  animation.AddClip("Flash", 0.6f)
      .Scale(flash, {{0, 0.5f}, {0.6f, 2.f, Ease::kOutQuad}})
      .Fade(flash, {{0, 1.f}, {0.6f, 0.f}})
      .At(0.6f, [&model] { model.TweenScalcomplete(); });
}

void AddClock(SceneObject& group) {
  constexpr float kRingRadius = 19.5f;
  AddFrame(group, "ui/pill", {4, -1}, {kTargetPillWidth - 8, 54});
  SceneObject& dial = AddPicture(group, "ui/clock", kPillIcon + Vec2(2, -2)).object();
  auto& clock = group.Add<TimeShowControl>();
  for (std::size_t i = 0; i < clock.image_list.size(); ++i) {
    // The half step centres each segment within its share of the ring. With twelve segments, say,
    // the first would lie at 15 degrees and the second at 45.
    const float turn = (static_cast<float>(i) + 0.5f) * 360 / TimeShowControl::kSegments;
    // Runs anticlockwise from the top: a turn of 0 gives (0, 19.5) and a turn of 90 gives (-19.5,
    // 0).
    const Vec2 rest = kRingRadius * Vec2(-std::sin(Radians(turn)), std::cos(Radians(turn)));
    // Starts at scale 0, so the segment cannot be seen until something enlarges it. Its resting
    // place is stored below under the same index.
    SceneObject& segment = AddPicture(dial, "ui/clock_segment", rest, 0).object();
    segment.SetLocalRotation(AboutZ(turn));
    clock.image_list[i] = segment;
    clock.setImagePosition[i] = segment.LocalPosition();
  }
  clock.text_num = AddCaption(group, "0", {24, 0}, 30, 62);
  clock.text_num->object().name = "Seconds";
  AddClockFlash(dial);
}

void AddScore(SceneObject& bar, PlayHud& hud) {
  SceneObject& score = AddGroup(bar, "ScoreBar", {18, 353});
  hud.p_change = score.Add<ProgressChange>(AddProgressBar(score, "Bar", {0, 0}, kScoreBarWidth));
  hud.levelScore = AddHeading(score, "0", {0, 31}, 22, 150, Rgb(0x5e3018));
  hud.levelScore->object().name = "levelScore";

  auto& stars = score.Add<starManager>();
  hud.starFlySet = stars;
  // Takes over the value of `hud.flights`, which must have been set before the bar is built.
  stars.flights = hud.flights;
  const std::array names{"StarImageLeft", "StarImageMiddle", "StarImageRight"};
  for (std::size_t i = 0; i < stars.slots.size(); ++i) {
    // The stars stand at one, two and three thirds of the bar: x is about -34, 34 and 103, the
    // last being its right end.
    const Vec2 place{kScoreBarWidth * (static_cast<float>(i + 1) / 3 - 0.5f), 1};
    AddPicture(score, "ui/star_empty", place, 0.66f);
    SceneObject& image = AddGroup(score, names[i], place);
    // The full star waits hidden over the empty one, and its slot pairs it with the template of
    // the star that flies to it.
    image.SetActive(false);
    AddSparkleBurst(image, 34);
    AddPicture(image, "ui/star", {0, 0}, 0.72f);
    stars.slots[i] = {Template(kFlyingStars[i].path), image};
  }
}

void AddStage(SceneObject& bar, PlayHud& hud) {
  SceneObject& stage = AddGroup(bar, "Stage", {190, kBeamMiddle});
  AddFrame(stage, "ui/pill", {0, -1}, {86, 54});
  AddCaption(stage, "Level", {0, 12}, 12, 50, kWoodBrown);
  Label& number = AddCaption(stage, "", {0, -5}, 23, 58);
  auto& level = stage.Add<ShowLevel>(number);
  // Repeats the update for each loaded level, without the bar having to be switched off and on
  // again.
  hud.LevelLoaded.Add(level, [&level] { level.OnEnable(); });
}

}  // namespace

void BuildTopBar(SceneObject& panel_main, PlayHud& hud) {
  SceneObject& bar = AddGroup(panel_main, "ContainerUp");
  AddStall(bar);
  // What is left in view of a level that has neither clock nor counter.
  for (const float x : {-36.f, 0.f, 36.f}) {
    AddPicture(bar, "ui/glyph_paw", kTargetPill + Vec2(x, x == 0 ? 6 : -4), 0.7f).color = Rgb(0x6b3a1e, 0.4f);
  }
  SceneObject& clock = AsPopup(AddGroup(bar, "Clock", kTargetPill));
  SceneObject& counter = AsPopup(AddGroup(bar, "Target", kTargetPill));
  AddClock(clock);
  AddTarget(counter, hud);
  // Gets both pills, which lie on the same spot, and is started afresh with each loaded level
  // because one level may need another pill than the last.
  auto& model = bar.Add<ModelShow>(clock, counter);
  AddScore(bar, hud);
  AddStage(bar, hud);
  hud.LevelLoaded.Add(model, [&model] { model.OnStart(); });
}

void RegisterFlyingStars(Resources& resources) {
  for (const FlyingStar& flying : kFlyingStars) {
    // The callback keeps its own copy of `swing`, so it does not depend on the loop's variable
    // when a star is made later.
    resources.AddTemplate(flying.path, [swing = flying.swing](SceneObject& star) {
      // Starts at size zero, so nothing shows until the star is scaled up.
      star.SetLocalScale(0);
      AddRays(star, {0, 0}, 230, Rgb(0xfff3a0, 0.8f));
      AddPicture(star, "ui/star_big", {0, 0});
      auto& path = star.Add<PathTween>();
      // Ends at the local origin, so the object that the star hangs on decides where it lands.
      path.waypoints = {Vec3(swing, 0), Vec3(0)};
      path.ease = Ease::kInCubic;
      auto& mover = star.Add<starmove>();
      mover.mainscenegetstar = AudioClip("mainscenegetstar");
      mover.moveToPoint = AudioClip("moveToPoint");
    });
  }
}

}  // namespace orbly
