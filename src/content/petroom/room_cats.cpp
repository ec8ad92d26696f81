#include "content/petroom/room_cats.h"

#include <string>

#include "content/cats/cats.h"
#include "content/petroom/room_furniture.h"
#include "petroom/cat_ai.h"
#include "petroom/cat_tasks.h"
#include "petroom/player_cat_park_controller.h"
#include "platform/physics/physics_3d.h"
#include "platform/scene/resources.h"

namespace orbly {
namespace {

constexpr float kCatHeight = 1.2f;
/// The area round its first place that a cat of the simpler kind keeps to.
constexpr Vec3 kOwnAreaSize{3, 1, 2.2f};

struct Part {
  const char* name;
  const char* tag;
  CatSpot spot;
};

constexpr Part kParts[] = {
    {"Head", "Head", kCatHeadSpot},
    {"LeftEar", "Ear", kCatLeftEarSpot},
    {"RightEar", "Ear", kCatRightEarSpot},
    {"LeftPaw", "LeftArm", kCatLeftPawSpot},
    {"RightPaw", "RightArm", kCatRightPawSpot},
};

/// Balls round the parts that react to a touch, and a box round the rest of the body, as children of `body`.
void AddTouchSpots(SceneObject& body) {
  for (const Part& part : kParts) {
    SceneObject& spot = body.AddChild(part.name);
    spot.tag = part.tag;
    spot.Add<SphereCollider3D>(part.spot.radius, part.spot.centre);
  }
  SceneObject& rest = body.AddChild("Body");
  // Behind the front paws and below the head, which are met first.
  rest.Add<BoxCollider3D>(Vec3(0.38f, 0.42f, 0.5f), Vec3(0, 0.3f, -0.12f));
}

/// Eats when it is hungry and there is food.
void AddAppetite(BehaviorTree& tree) {
  tree.SetVariable("Strength", 100.f);
  auto& meal = tree.SetRoot<Sequence>();
  meal.Add<CompareSharedFloat>("Strength", CompareSharedFloat::kLessThan, kHungryStrength);
  meal.Add<CompareSharedBoolFood>();
  meal.Add<GoEat>();
}

void BuildRoomCat(SceneObject& cat, int index) {
  cat.tag = PlayerCatParkController::kCatTag;
  cat.SetLocalScale(kRoomCatScale);
  cat.Add<NavMeshAgent>();
  const CatBody body = AddCatBody(cat, index);
  AddAppetite(cat.Add<BehaviorTree>());
  auto& wanderer = cat.Add<CatAI>();
  wanderer.P_Cat = &cat;
  wanderer.MoveTarget = &cat.AddChild("MoveTarget");
  wanderer.CatID = index;
  wanderer.CatFaceRender = &body.renderer;
  wanderer.FaceTexture = {CatFace(index, CatMood::kNormal), CatFace(index, CatMood::kSad)};
  auto& controller = cat.Add<CatController>();
  controller.Cat = &cat;
  controller.animator = &body.animator;
  controller.catAI = &wanderer;
  AddTouchSpots(cat);
}

void BuildLoneCat(SceneObject& cat, int index) {
  cat.tag = PlayerCatParkController::kCatTag;
  SceneObject& area = cat.AddChild("MoveArea");
  area.SetLocalScale(kOwnAreaSize);
  SceneObject& body = cat.AddChild("Body");
  body.SetLocalScale(kRoomCatScale);
  auto& walker = body.Add<CharacterController>();
  walker.radius = kCatRadius;
  walker.height = kCatHeight;
  walker.solids = MaskOf(kRoomFloorLayer) | MaskOf(kRoomWallLayer);
  // The cats that walk the room's floor step round it and make way for it, and it steers its own steps round
  // them.
  body.Add<NavMeshObstacle>().radius = kCatRadius;
  const CatBody looks = AddCatBody(body, index);
  AddTouchSpots(body);

  auto& wanderer = cat.Add<Cat5_AI>();
  wanderer.P_Cat = &body;
  wanderer.MoveArea = &area;
  wanderer.MoveTarget = &cat.AddChild("MoveTarget");
  body.Add<CatInVisibleControl>().AISet = &wanderer;
  auto& controller = cat.Add<CatController>();
  controller.Cat = &body;
  controller.animator = &looks.animator;
  controller.catAI = &wanderer;
}

}  // namespace

bool WandersAlone(int index) {
  return index % 9 == 5;
}

void RegisterRoomCats(Resources& resources) {
  for (int index = 0; index < kCatCount; ++index) {
    resources.AddTemplate("InDoorAnimals/Cat" + std::to_string(index), [index](SceneObject& cat) {
      WandersAlone(index) ? BuildLoneCat(cat, index) : BuildRoomCat(cat, index);
    });
  }
}

}  // namespace orbly
