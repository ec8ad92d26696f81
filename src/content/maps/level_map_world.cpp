#include "content/maps/level_map_world.h"

#include <cmath>

#include "content/cats/cats.h"
#include "content/maps/landscape.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_digits.h"
#include "platform/scene/time.h"
#include "screens/map/map_authoring.h"

namespace orbly {
namespace {

/// A button's own units are this many world units: the layout tools place digits in button units.
constexpr float kButtonScale = 6;
/// A new button is put this far above the ground, and settles onto it.
constexpr float kButtonDrop = 0.12f;
/// Where the avatar stands, beside the button that the view stands at.
constexpr Vec3 kAvatarPlace{-1.45f, 0, 0.25f};
constexpr float kAvatarSize = 1.3f;

/// The part of a button's mesh that is its soft shadow on the ground.
constexpr int kButtonShadowPart = 1;

const Color kButtonOpen = Rgb(0xff7aa2);
const Color kButtonLocked = Rgb(0xb5aec4);
const Color kStarGold = Rgb(0xffc21a);

/// The walkable surface as a solid, for the tools that settle buttons onto it.
class GroundCollider final : public Collider3D {
 public:
  explicit GroundCollider(const Chapter& chapter) : chapter_(chapter) {}

  std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override {
    const auto below = [&](float t) {
      const Vec3 at = origin + direction * t;
      return at.y <= GroundHeight(chapter_, {at.x, at.z});
    };
    if (below(0)) return std::nullopt;
    constexpr float kStep = 0.05f;
    constexpr int kSteps = 4000;
    const float unit = kStep / std::max(glm::length(direction), 1e-6f);
    for (int i = 1; i <= kSteps; ++i) {
      float far = unit * static_cast<float>(i);
      if (!below(far)) continue;
      float near = far - unit;
      for (int half = 0; half < 12; ++half) {
        const float middle = (near + far) / 2;
        (below(middle) ? far : near) = middle;
      }
      return far;
    }
    return std::nullopt;
  }

 private:
  const Chapter& chapter_;
};

/// The layout tools run on the buttons until they stand still; then they go, and the map begins.
class MapLayoutPass final : public Component {
 public:
  Ref<ButtonPositionSetY> settle;
  std::vector<Ref<Component>> tools;
  std::vector<Ref<Component>> waiting;  ///< Started once the buttons are in place.

  void OnUpdate() override {
    std::vector<Vec3> before;
    for (const Ref<SceneObject>& button : settle->Buttons) before.push_back(button->Position());
    if (!ready_) {
      ready_ = !before.empty();
      return;
    }
    const auto settled = [&] {
      for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != last_[i]) return false;
      }
      return true;
    };
    if (last_.size() != before.size() || !settled()) {
      last_ = std::move(before);
      return;
    }
    for (const Ref<Component>& tool : tools) {
      if (tool) tool->Remove();
    }
    for (const Ref<Component>& component : waiting) {
      if (component) component->SetEnabled(true);
    }
    Remove();
  }

 private:
  bool ready_ = false;
  std::vector<Vec3> last_;
};

Mesh ModelButton() {
  MeshBuilder mesh;
  mesh.Detail(20);
  mesh.Paint(Rgb(0xd9d2e6), kWhite)
      .Lathe({0, 0, 0}, {{0, 0}, {0.15f, 0}, {0.16f, 0.025f}, {0.155f, 0.07f}, {0.13f, 0.09f}, {0, 0.092f}});
  mesh.Outline(0).Paint(Rgb(0xffffff, 0.6f)).Disc({-0.03f, 0.094f, -0.03f}, {0.06f, 0.04f});
  mesh.Material(kButtonShadowPart)
      .Paint(Rgb(0x3a2a4a, 0), Rgb(0x3a2a4a, 0.3f))
      .Disc({0.02f, 0.004f, 0.03f}, {0.2f, 0.2f});
  return mesh.Build();
}

Mesh ModelStar() {
  MeshBuilder mesh;
  mesh.Paint(Rgb(0xf39a00), kStarGold).Extrude({0, 0, 0}, StarPolygon(5, 0.5f, 0.25f), 0.22f, 0.06f);
  return mesh.Build();
}

/// A digit read from +z, as the layout tools expect.
Mesh ModelTurnedDigit(int digit) {
  MeshBuilder mesh;
  const auto turned = mesh.Place({0, 0, 0}, {0, 180, 0});
  mesh.Append(DigitMesh(digit));
  return mesh.Build();
}

/// From a place beside a button as the viewer sees it (x right, z ahead) to the button's own space.
Vec3 ButtonSpace(Vec3 world) {
  return Vec3(-world.z, world.y, world.x) / kButtonScale;
}

SceneObject& AddButton(SceneObject& buttons, const Chapter& chapter, Vec3 point, const SharedMesh& body,
                       const SharedMesh& star, const Fog& fog) {
  SceneObject& button = buttons.AddChild("Button", {0, point.y + kButtonDrop, 0});
  button.SetLocalScale(kButtonScale);
  button.SetLocalRotation(FromEuler({0, 90, 0}));
  auto& renderer = button.Add<MeshRenderer>(body);
  renderer.outline_width = 0.006f;
  renderer.materials = {MeshMaterial{.tint = kButtonOpen}, MeshMaterial{.lit = false, .transparent = true}};
  renderer.fog = fog;
  // A little larger than the button, for a finger.
  button.Add<SphereCollider3D>(0.2f, Vec3(0, 0.05f, 0));

  // Three digits sit further apart than the button is wide: the label is drawn a little smaller.
  SceneObject& label = button.AddChild("Label", {0, 0.045f, 0});
  label.SetLocalScale(0.74f);
  auto& digit = label.AddChild("Text").Add<MeshRenderer>();
  digit.object().SetLocalScale(0.12f);
  digit.outline_width = 0.04f;
  digit.materials = {MeshMaterial{.tint = kWhite}};
  digit.fog = fog;

  auto& look = button.Add<butttonAnimation>();
  look.SetEnabled(false);
  look.ButtonMeshRender = renderer;
  look.btn_click = AudioClip("btn_click");
  look.dialog_show = AudioClip("dialog_show");
  const Vec3 star_places[] = {{-0.62f, 0.75f, 0.55f}, {0, 0.9f, 0.75f}, {0.62f, 0.75f, 0.55f}};
  Ref<SceneObject>* marks[] = {&look.star01, &look.star02, &look.star03};
  for (int i = 0; i < 3; ++i) {
    SceneObject& mark = button.AddChild(fmt::format("star0{}", i + 1), ButtonSpace(star_places[i]));
    mark.SetLocalScale(i == 1 ? 0.13f : 0.105f);
    // Face the viewer, who looks down on the map.
    mark.SetLocalRotation(FromEuler({0, -90, 0}) * FromEuler({24, 0, (1 - i) * 18.f}));
    auto& shine = mark.Add<MeshRenderer>(star);
    shine.outline_width = 0.05f;
    shine.fog = fog;
    mark.SetActive(false);
    *marks[i] = mark;
  }
  (void)chapter;
  return button;
}

/// A glowing ring that breathes round the button of the next level to win.
class NextLevelRing final : public Component {
 public:
  Ref<SceneObject> buttons;

  void OnUpdate() override {
    const int next = GameDataManager::Instance()->getLevelNumber() + 1;
    SceneObject* button = buttons ? buttons->FindChild(std::to_string(next)) : nullptr;
    if (auto* glow = object().Get<MeshRenderer>()) glow->SetEnabled(button != nullptr);
    if (!button) return;
    object().SetPosition(button->Position() + Vec3(0, 0.05f, 0));
    breath_ += Time::Delta();
    object().SetLocalScale(1 + 0.06f * std::sin(breath_ * 4));
  }

 private:
  float breath_ = 0;
};

Mesh ModelRing() {
  MeshBuilder mesh;
  mesh.Outline(0).Detail(24).Paint(Rgb(0xffe14a)).Torus({0, 0, 0}, 1.12f, 0.1f);
  mesh.Paint(Rgb(0xffe680, 0), Rgb(0xfff3a0, 0.6f)).Disc({0, 0.01f, 0}, {1.55f, 1.55f});
  return mesh.Build();
}

/// Trots while the view steps, and sits when it stops.
class AvatarGait final : public Component {
 public:
  Ref<CameraMove> view;
  Ref<Animator> animator;

  void OnUpdate() override {
    if (view && animator) animator->SetBool("Trot", view->ChangeState());
  }
};

}  // namespace

LevelMapWorld BuildLevelMapWorld(const Chapter& chapter) {
  const LandscapeLook& look = LookOf(chapter);
  SceneObject& map = NewObject("LevelMap");
  SceneObject& land = map.AddChild("Landscape");
  BuildLandscape(chapter, land);
  land.Add<GroundCollider>(chapter);

  // The buttons are laid out by the authoring tools, from the route and the ground.
  const std::vector<Vec3> route = RouteOf(chapter);
  SceneObject& buttons = map.AddChild("Buttons");
  const SharedMesh body(ModelButton);
  const SharedMesh star(ModelStar);
  for (const Vec3& point : route) AddButton(buttons, chapter, point, body, star, look.fog);

  auto& naming = buttons.Add<ButtonsNameSet>();
  naming.StartName = chapter.first_level;
  auto& numbering = buttons.Add<ButtonNumberSet>();
  for (int digit = 0; digit < 10; ++digit) {
    numbering.filter[static_cast<std::size_t>(digit)] =
        SharedMesh([digit] { return ModelTurnedDigit(digit); });
  }
  auto& route_path = map.AddChild("Route").Add<PathTween>();
  route_path.waypoints = route;
  auto& placing = buttons.Add<ButtonsPositionSet>();
  placing.UIButtons = buttons;
  placing.tween = route_path;
  auto& settling = buttons.Add<ButtonPositionSetY>();
  auto& view_path = map.AddChild("ViewPath").Add<PathTween>();
  auto& view_way = buttons.Add<ButtonPositionSetWayY>();
  view_way.CameraPath = view_path;
  view_way.offset = kMapCameraOffset;

  // The view: a rig that stands at a button, and the camera that looks down on it.
  SceneObject& rig = map.AddChild("MapView");
  SceneObject& lens = rig.AddChild("Map Camera", kMapCameraOffset);
  lens.SetLocalRotation(FromEuler({kMapCameraPitch, 0, 0}));
  auto& camera = lens.Add<Camera>();
  camera.projection = Camera::Projection::kPerspective;
  camera.field_of_view = kMapFieldOfView;
  camera.near_plane = 1;
  camera.far_plane = look.far_plane;
  camera.background = look.sky;

  auto& shared = map.Add<MapBubbtonTextureChange>();
  shared.buttonsTexture = {MeshMaterial{.tint = kButtonOpen}, MeshMaterial{.tint = kButtonLocked}};

  SceneObject& avatar = rig.AddChild("Avatar", kAvatarPlace);
  avatar.SetLocalScale(kAvatarSize);
  avatar.SetLocalRotation(FromEuler({0, 160, 0}));
  const int highest = GameDataManager::Instance()->getLevelNumber();
  int cat = 0;
  for (int i = 0; i < static_cast<int>(GameDataManager::GetCatLevel.size()); ++i) {
    if (highest + 1 >= GameDataManager::GetCatLevel[static_cast<std::size_t>(i)]) cat = i;
  }
  CatBody cat_body = AddCatBody(avatar.AddChild("Cat"), cat);
  auto& dog = avatar.Add<Dogpath>();
  dog.btn_click = AudioClip("btn_click");
  dog.dialog_show = AudioClip("dialog_show");
  Ref<SceneObject> buttons_ref = buttons;
  dog.find_button = [buttons_ref](int level) -> SceneObject* {
    return buttons_ref ? buttons_ref->FindChild(std::to_string(level)) : nullptr;
  };

  auto& view = map.Add<CameraMove>();
  view.SetEnabled(false);
  view.chapter = &chapter;
  view.MoveTrans = rig;
  view.pathMoveSet = dog;
  auto& gait = avatar.Add<AvatarGait>();
  gait.view = view;
  gait.animator = cat_body.animator;

  SceneObject& ring = map.AddChild("NextLevelRing");
  auto& glow = ring.Add<MeshRenderer>(SharedMesh(ModelRing));
  glow.materials = {MeshMaterial{.lit = false, .transparent = true}};
  glow.sorting_order = 1;  // Over the land, which it cannot hide.
  auto& marker = ring.Add<NextLevelRing>();
  marker.buttons = buttons;
  marker.SetEnabled(false);

  auto& pass = map.Add<MapLayoutPass>();
  pass.settle = settling;
  pass.tools = {naming, numbering, placing, settling, view_way};
  pass.waiting = {view, marker};
  for (SceneObject* button : buttons.children()) {
    view.ButtonTrans.emplace_back(button);
    pass.waiting.emplace_back(button->Get<butttonAnimation>());
  }
  return {view, dog, shared};
}

}  // namespace orbly
