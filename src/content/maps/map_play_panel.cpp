#include "content/maps/map_play_panel.h"

#include <fmt/core.h>

#include "content/ui/kit.h"
#include "platform/scene/resources.h"
#include "platform/ui/widget.h"
#include "screens/map/play_panel.h"

namespace orbly {
namespace {

/// The game types that have a picture.
constexpr int kGoalTypes[] = {1, 2, 3, 4, 5, 6, 7, 51, 52};

/// The heart on the play button flies up to the first heart of the top bar, which the level will cost.
constexpr Vec3 kHeartTakeOff{-62, -150, 0};
const std::vector<Vec3> kHeartFlight{{-140, 0, 0}, {-110, 220, 0}, {8, 356, 0}};
/// The first heart of the top bar, in its row; the flight above ends there on a screen of the design's size.
constexpr Vec2 kFirstTopBarHeart{-92, 0};

/// The object of that name below `parent`, shown or hidden, or null.
SceneObject* FindBelow(const SceneObject& parent, std::string_view name) {
  for (SceneObject* child : parent.children()) {
    if (child->name == name) return child;
    if (SceneObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

SceneObject& RootOfUi() {
  SceneObject* root = FindObject("UI Root");
  return root ? *root : BuildUiRoot();
}

void AddPanelStars(SceneObject& panel, playStarEffect& effect) {
  struct Place {
    Vec2 position;
    float scale;
    float tilt;
  };
  constexpr Place kPlaces[] = {{{-96, 118}, 0.62f, 14}, {{0, 136}, 0.78f, 0}, {{96, 118}, 0.62f, -14}};
  Ref<SceneObject>* stars[] = {&effect.winStarLeft, &effect.winStarMiddle, &effect.winStarRight};
  for (int i = 0; i < 3; ++i) {
    SceneObject& slot =
        AddPicture(panel, "ui/star_empty_big", kPlaces[i].position, kPlaces[i].scale).object();
    slot.SetLocalRotation(AboutZ(kPlaces[i].tilt));
    SceneObject& star = AddPicture(slot, "ui/star_big", {0, 0}).object();
    star.sorting_offset = 1;
    *stars[i] = star;
  }
}

}  // namespace

void BuildMapPlayPanel(const LevelMapWorld& world) {
  SceneObject& root = RootOfUi();
  SceneObject& dim = AddDim(root, "PlayPanelBG");
  const Panel panel = AddPanel(root, "PanelPlay", "Level", {400, 430});
  AsPopup(panel);
  auto& effect = panel.object.Add<playStarEffect>();
  effect.panelBg = dim;
  effect.stageNum = panel.title;
  effect.btn_click = AudioClip("btn_click");
  effect.dialog_show = AudioClip("dialog_show");
  effect.positionSet = {0, -8, 0};
  AddPanelStars(panel, effect);
  AddCloseButton(panel, [&effect] { effect.buttonplayclose(); });

  // The play button sends a heart from itself into the level.
  auto& flight = panel.object.Add<tweenpath>();
  flight.btn_click = AudioClip("btn_click");
  Button& play = AddButton(panel, "ButtonPlay", {.text = "Play", .icon = "ui/heart"}, {0, -150},
                           [&flight] { flight.startMove(); });
  AddPulse(play.object());
  SceneObject* top_bar_hearts = root.FindChild("TopBar/Hearts");
  // A little larger than the heart it lands on.
  constexpr float kLandedSize = 38;
  SceneObject& landed = AddFitted(top_bar_hearts ? *top_bar_hearts : root, "ui/heart_big",
                                  top_bar_hearts ? kFirstTopBarHeart : Vec2(kHeartFlight.back()), kLandedSize)
                            .object();
  landed.name = "HeartLanded";
  landed.SetActive(false);
  landed.sorting_offset = 10;  // Over the panel, whose buttons it keeps from being pressed.
  // From take-off to the level's load, the heart takes every touch: the panel's buttons wait it out.
  landed.Add<Widget>();
  flight.buttonheartobj = landed;
  SceneObject& heart = AddPicture(panel, "ui/heart_big", Vec2(kHeartTakeOff), 0.4f).object();
  heart.name = "FlyingHeart";
  heart.SetActive(false);
  heart.sorting_offset = 5;
  heart.Add<Widget>();
  auto& path = heart.Add<PathTween>();
  path.waypoints = kHeartFlight;
  path.duration = 0.7f;
  path.ease = Ease::kInOutSine;
  path.options.local = true;
  flight.myTween = path;

  MapBubbtonTextureChange& buttons = world.buttons;
  buttons.planbg = dim;
  buttons.playStarEffectCon = effect;
  Dogpath& avatar = world.avatar;
  avatar.planbg = dim;
  avatar.planplay = effect;
  // The no-hearts and completion panels stand in dims of their own, which are what is shown.
  if (SceneObject* no_hearts = FindBelow(root, "NoLivesShade"))
    buttons.noEnoughHeart = avatar.noEnoughHeart = no_hearts;
  if (SceneObject* complete = FindBelow(root, "planComplete")) avatar.planComplete = complete;
}

void RegisterPlayPanelPictures(Resources& resources) {
  for (const int type : kGoalTypes) {
    resources.AddTemplate(fmt::format("PanelPlay/Type{}", type), [type](SceneObject& picture) {
      AddPicture(picture, fmt::format("map/goal_{}", type), {0, 0});
    });
  }
}

}  // namespace orbly
