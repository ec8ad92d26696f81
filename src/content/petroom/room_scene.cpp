/*
 * Puts the pet room together: camera, furniture, path-finding mesh, food bowl, music, the two
 * controllers and the screens over them. BuildPetRoom runs the steps in the order their results
 * are needed: the room yields the obstacles for the nav mesh, the bowl takes the camera's
 * controls, and the controllers take references to all of these. The screens come last, because
 * their buttons call the controllers and the panels are stored in the controllers' fields. Nothing
 * is kept in this code between calls; what the parts share, they share through those fields.
 */
#include "content/petroom/room_scene.h"

#include <string>

#include "content/cats/cats.h"
#include "content/petroom/room_cats.h"
#include "content/petroom/room_furniture.h"
#include "content/ui/kit.h"
#include "model/game_data_manager.h"
#include "petroom/player_cat_park_controller.h"
#include "platform/base/log.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/resources.h"

namespace orbly {
namespace {

// In front of the room, whose floor begins at z = -3.2. With a pitch of 31 degrees the middle of
// the view meets the floor about 11 further on, near z = 1.4.
constexpr Vec3 kCameraPlace{-0.4f, 6.6f, -9.6f};
constexpr float kCameraPitch = 31;
constexpr Vec3 kPotPlace{0.6f, 0, -1.3f};
constexpr float kPotLift = 1.1f;
constexpr int kSlotColumns = 4;
constexpr float kSlotPitch = 96;
const Color kRoomBackdrop = Rgb(0xfbe3c4);

// --- The world

struct RoomCamera {
  // Both refer to components in the scene, so a copy of this struct still leads to the same two.
  CameraInDoorController& control;
  CameraFollow& follow;
};

RoomCamera BuildCamera() {
  SceneObject& rig = NewObject("Camera Rig");
  auto& follow = rig.Add<CameraFollow>();
  follow.MinX = -2.4f;
  follow.MaxX = 1.8f;
  // Starts switched off, which leaves the view to the drag control below. The bowl is given both
  // of them.
  follow.SetEnabled(false);

  SceneObject& lens = rig.AddChild("Main Camera", kCameraPlace);
  lens.SetLocalRotation(FromEuler({kCameraPitch, 0, 0}));
  auto& camera = lens.Add<Camera>();
  camera.projection = Camera::Projection::kPerspective;
  camera.field_of_view = 42;
  camera.near_plane = 0.2f;
  camera.far_plane = 60;
  // A finger that crosses the screen moves the view by about the width of the room it shows.
  camera.orthographic_size = 2.8f;
  camera.background = kRoomBackdrop;
  // Takes the one layer out of the mask and leaves the others as they were.
  camera.layers &= ~MaskOf(kRoomWallLayer);

  auto& control = lens.Add<CameraInDoorController>();
  control.cam = &camera;
  control.FreezeDirection = {1, 1, 0};
  // The limits are set about the camera's starting place, so they move along with kCameraPlace.
  // The z is the same in both, so the view slides sideways and up or down but not into the room.
  control.Min = {kCameraPlace.x - 2.6f, kCameraPlace.y - 0.7f, kCameraPlace.z};
  control.Max = {kCameraPlace.x + 2.4f, kCameraPlace.y + 0.8f, kCameraPlace.z};
  control.SpringDistance = {0.6f, 0.25f, 0};
  return {control, follow};
}

Mesh ModelPot() {
  MeshBuilder mesh;
  mesh.Paint(Rgb(0x3a8fd9), Rgb(0x7cc0f7));
  // The outline goes out along the base, up the outside to the rim at 0.34, then down the inside
  // to the bowl's floor at 0.12. That hollow is where the heaps of food lie.
  mesh.Lathe({0, 0, 0}, SmoothProfile({{0, 0},
                                       {0.3f, 0},
                                       {0.42f, 0.12f},
                                       {0.47f, 0.3f},
                                       {0.44f, 0.34f},
                                       {0.36f, 0.3f},
                                       {0.3f, 0.12f},
                                       {0, 0.12f}},
                                      2));
  // A paw print on the side that faces the room.
  mesh.Paint(Rgb(0xffffff)).Outline(0);
  const Vec3 pad{0, 0.16f, -0.44f};
  mesh.Ellipsoid(pad, {0.075f, 0.055f, 0.03f});
  for (const float toe : {-0.075f, 0.f, 0.075f}) {
    // The outer toes sit lower than the middle one, at 0.055 against 0.085 above the pad, which
    // gives the print its arc.
    mesh.Ellipsoid(pad + Vec3(toe, 0.085f - std::abs(toe) * 0.4f, 0.006f), {0.028f, 0.03f, 0.02f});
  }
  return mesh.Build();
}

/// A heap of kibble; each portion lies a little higher in the bowl.
Mesh ModelPortion(int portion) {
  MeshBuilder mesh;
  mesh.Detail(8).Outline(0.6f);
  const float height = 0.16f + 0.06f * static_cast<float>(portion);
  constexpr std::uint32_t kKibble[] = {0xc9793e, 0xe09a52, 0xb5652f};
  for (int piece = 0; piece < 9; ++piece) {
    // Nine balls, 40 degrees apart, go once round the bowl, at distances of 0.1, 0.2 and 0.3 in
    // turn. The extra 17 degrees for each portion keep the balls of one heap from lying right
    // above those of the next.
    const float turn = Radians(static_cast<float>(piece * 40 + portion * 17));
    const float reach = 0.1f + 0.1f * static_cast<float>(piece % 3);
    mesh.Paint(Rgb(kKibble[(piece + portion) % 3]))
        .Sphere(
            {reach * std::cos(turn), height + 0.02f * static_cast<float>(piece % 2), reach * std::sin(turn)},
            0.065f);
  }
  return mesh.Build();
}

Mesh ModelShadow() {
  MeshBuilder mesh;
  mesh.Outline(0).Paint(Rgb(0x4a2a3a, 0), Rgb(0x4a2a3a, 0.4f)).Disc({0, 0, 0}, {0.1f, 0.1f});
  return mesh.Build();
}

AddFood& BuildPot(RoomCamera camera) {
  SceneObject& pot = NewObject("CatPot", kPotPlace);
  // Wider than the bowl, 0.62 against 0.47, so a finger that lands just beside it still counts as
  // a touch.
  pot.Add<SphereCollider3D>(0.62f, Vec3(0, 0.25f, 0));
  pot.Add<MeshRenderer>(SharedMesh(ModelPot)).outline_width = kRoomOutline;
  auto& food = pot.Add<AddFood>();
  for (int portion = 0; portion < UIInDoorScene::kMostFood; ++portion) {
    SceneObject& heap = pot.AddChild("Food" + std::to_string(portion));
    heap.Add<MeshRenderer>(SharedMesh([portion] { return ModelPortion(portion); })).outline_width =
        kRoomOutline;
    // All the heaps start hidden, in an empty bowl. They are added from the lowest up, so an index
    // into `Food` is also the heap's place in the pile.
    heap.SetActive(false);
    food.Food.push_back(&heap);
  }
  SceneObject& shadow = pot.AddChild("Shadow");
  auto& shade = shadow.Add<MeshRenderer>(SharedMesh(ModelShadow));
  shade.materials = {{.lit = false, .transparent = true}};
  shadow.SetActive(false);
  food.Shadow = &shadow;
  food.CameraControl = &camera.control;
  food.CameraFollowSet = &camera.follow;
  food.PutPotSound = AudioClip("PutPotSound");
  food.ClickSound = AudioClip("ClickSound");
  food.DefaultHigh = kPotPlace.y;
  food.TargetHigh = kPotPlace.y + kPotLift;
  return food;
}

// --- The screens

Button::Action Calls(UIInDoorScene& room, void (UIInDoorScene::*method)()) {
  // Holds the controller by reference, not a copy, so it has to live as long as the button does.
  return [&room, method] { (room.*method)(); };
}

void BuildMainButtons(SceneObject& root, UIInDoorScene& room) {
  SceneObject& main = AddGroup(root, "PanelMain");
  room.PanelMain = &main;
  SceneObject& top = AddAnchored(main, "Top", {0, 1});
  AddRoundButton(top, "ButtonBack", "ui/glyph_back", Hue::kBlue, {-190, -52},
                 Calls(room, &UIInDoorScene::ClickBack));
  Label& count = AddPill(top, "CatCount", "ui/glyph_paw", {0, -52}, 150);
  room.SelectNumber = &count;
  // The number is aligned to the right so that it grows to the left and stays next to the "/"
  // caption, whether it has one digit or two.
  count.style.align = TextAlign::kRight;
  count.object().SetLocalPosition({4, 0, 0});
  AddCaption(top, "/" + std::to_string(UIInDoorScene::kRoomSize), {36, -53}, 22, 50);

  SceneObject& bottom = AddAnchored(main, "Bottom", {0, -1});
  AddButton(bottom, "ButtonCats",
            {.text = "My cats", .icon = "ui/pet_house", .hue = Hue::kGreen, .width = 230}, {0, 110},
            Calls(room, &UIInDoorScene::ShowSelectPanel));
  AddPill(bottom, "Hint", "", {0, 178}, 400).text = "Tap the bowl to fill it, hold it to carry it";
}

/// A panel over a dim that takes every touch from the room, both shown and hidden as the group `name`.
Panel AddDimmedPanel(SceneObject& root, std::string_view name, std::string title, Vec2 size, Hue ribbon,
                     Ref<SceneObject>& group_field) {
  SceneObject& group = AddGroup(root, name);
  // The dim and the panel are both switched on inside a group that is off. Showing or hiding the
  // group through `group_field` is then enough for the pair.
  AddDim(group, "Dim").SetActive(true);
  const Panel panel = AddPanel(group, "Panel", std::move(title), size, ribbon);
  panel.object.SetActive(true);
  group.SetActive(false);
  group_field = &group;
  return panel;
}

void BuildSelectPanel(SceneObject& root, UIInDoorScene& room) {
  const Panel panel =
      AddDimmedPanel(root, "PanelSelect", "My cats", {440, 640}, Hue::kGreen, room.PanelSelect);
  AddCloseButton(panel, Calls(room, &UIInDoorScene::HideSelectPanel));

  // Rounds up, so that a last row that is not full still counts: 46 cats in 4 columns make (46 +
  // 3) / 4 = 12 rows, and a list 96 * 12 + 20 = 1172 long.
  const int rows = (kCatCount + kSlotColumns - 1) / kSlotColumns;
  const float length = kSlotPitch * static_cast<float>(rows) + 20;
  ScrollView& list = AddScrollView(panel, "List", {0, -24}, {400, 560}, length);
  const float left = -kSlotPitch * (kSlotColumns - 1) / 2.f;
  for (int index = 0; index < kCatCount; ++index) {
    // Columns are centred about x = 0, from -144 to 144, and rows go down from the top. Cat 5 is
    // in column 1 of row 1, at (-48, -152).
    const Vec2 place{left + kSlotPitch * static_cast<float>(index % kSlotColumns),
                     -kSlotPitch / 2 - 8 - kSlotPitch * static_cast<float>(index / kSlotColumns)};
    const std::string number = std::to_string(index);
    Button& slot = AddBareButton(*list.content, "Slot" + number, place, {88, 88},
                                 [&room, number] { room.SelectCat(number); });
    AddFrame(slot.face(), "ui/card", {0, 0}, {90, 90});
    // This list, CatExistSprite and CatSelectSprite each get one entry per pass, so the cat's
    // index fits all three. Skipping a cat in one would shift the rest.
    room.CatStateSprite.push_back(&AddFitted(slot.face(), "ui/lock", {0, 6}, 44));
    room.CatExistSprite.push_back(CatPortrait(index));
    const int level = GameDataManager::GetCatLevel[static_cast<std::size_t>(index)];
    AddCaption(slot.face(), "Lv " + std::to_string(level), {0, -32}, 16, 70);
    SceneObject& mark = AddPicture(slot.face(), "ui/tick", {30, 30}, 0.7f).object();
    mark.SetActive(false);
    room.CatSelectSprite.push_back(&mark);
  }
}

void BuildNoRoomPanel(SceneObject& root, UIInDoorScene& room) {
  const Panel panel =
      AddDimmedPanel(root, "NoRoomPanel", "Room full", {380, 300}, Hue::kPink, room.NoRoomPanel);
  // The number is written out here, while the top bar takes its figure from kRoomSize. Change both
  // together.
  AddSentence(panel, "Ten cats live here already. Let one out of the room to bring another in.", {0, 20},
              {310, 110});
  AddButton(panel, "ButtonOk", {.text = "OK"}, {0, -90}, Calls(room, &UIInDoorScene::HideNoRoom));
}

void BuildCloseUpPanel(SceneObject& root, UIInDoorScene& room, PlayerCatParkController& park) {
  // Has no dim, unlike the other two panels, because the finger must reach the cat behind it.
  SceneObject& panel = AddGroup(root, "PanelCat");
  panel.Add<Transition>(Transition::Style::kFade);
  panel.SetActive(false);
  room.PanelCat = &panel;
  // Out of the way of the cat, which fills the middle of the screen.
  SceneObject& top = AddAnchored(panel, "Top", {0, 1});
  AddRoundButton(top, "ButtonBack", "ui/glyph_back", Hue::kBlue, {-190, -52}, [&park] { park.backToFree(); });
  AddPill(top, "Hint", "ui/glyph_paw", {38, -52}, 330).text = "Pet its head, ears and paws";
}

void BuildPetRoom() {
  const RoomCamera camera = BuildCamera();
  const std::vector<NavObstacle> obstacles = BuildRoom(NewObject("Room"));
  // The last figure is the same as kCatRadius, the distance that a cat's body keeps from furniture
  // and walls; change the two together.
  NewObject("NavMesh").Add<NavSurface>(NavMesh::Build({kRoomFloorMin, kRoomFloorMax, 0}, obstacles, 0.35f));

  SceneObject& area = NewObject("MoveArea", {-0.5f, 0, 0.35f});
  // Centred on the floor and a little smaller than it, leaving 0.4 free at the sides and 0.35 at
  // the back and front.
  area.SetLocalScale({9.4f, 1, 6.4f});
  SceneObject& cats = NewObject("Cats");
  AddFood& pot = BuildPot(camera);

  auto& music = NewObject("RoomMusic").Add<AudioSource>();
  music.clip = AudioClip("room");
  music.loop = true;
  music.play_on_enable = true;
  // The music starts with the scene but silently. The source is handed to UIInDoorScene below.
  music.SetMuted(true);

  SceneObject& controller = NewObject("Controller");
  auto& room = controller.Add<UIInDoorScene>();
  auto& park = controller.Add<PlayerCatParkController>();
  room.Parent = &cats;
  room.MoveArea = &area;
  room.AudioSet = &music;
  room.ButtonClick = AudioClip("btn_click");
  room.FoodPot = pot.object();
  room.addFoodSet = &pot;
  // Set only now because the bowl is built before the controller it points back to.
  pot.InDoor = &room;

  park.mCamera = &camera.control.object();
  park.CameraControl = &camera.control;
  park.InDoorSet = &room;
  park.foodSet = &pot;
  park.actionButtonEFX = AudioClip("actionButtonEFX");
  park.Cat1 = AudioClip("Cat1");
  park.Cat2 = AudioClip("Cat2");
  park.Cat3 = AudioClip("Cat3");
  park.CatZhua = AudioClip("CatZhua");

  SceneObject& root = BuildUiRoot();
  BuildMainButtons(root, room);
  BuildSelectPanel(root, room);
  BuildNoRoomPanel(root, room);
  BuildCloseUpPanel(root, room, park);
}

}  // namespace

void RegisterPetRoom(Resources& resources) {
  // The scene itself makes just an empty parent for the cats, so their templates are registered
  // along with it.
  RegisterRoomCats(resources);
  resources.AddScene(kPetRoomScene, BuildPetRoom);
}

}  // namespace orbly
