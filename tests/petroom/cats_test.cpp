#include "content/cats/cats.h"
#include "content/petroom/room_cats.h"
#include "content/petroom/room_furniture.h"
#include "platform/physics/physics_3d.h"
#include "room_fixture.h"

namespace orbly {
namespace {

class RoomCats : public PetRoomTest {
 protected:
  /// Makes cat `index` this strong before the room opens.
  static void Tire(int index, float strength) {
    GameDataManager::Instance()->SetCatStrength(index, strength);
  }
  void FillPot(int portions) {
    for (int portion = 0; portion < portions; ++portion) game().Tap(Pot().object());
  }
  static bool Eats(int index) { return Cat(index).Get<Animator>()->Current().clip.name() == "Eat"; }
};

TEST_F(RoomCats, SpotsLieInTheMoveAreaAndOnFurnitureOnlyAfterThreeDraws) {
  SceneObject& area = NewObject("Area");
  area.SetLocalScale({6, 1, 4});
  SceneObject& cat = NewObject("Cat");
  auto& wanderer = cat.Add<CatAI>();
  wanderer.P_Cat = &cat;
  wanderer.MoveArea = &area;
  game().Step();
  for (int draw = 0; draw < 200; ++draw) {
    const Vec3 spot = wanderer.RandPosition();
    ASSERT_TRUE(spot.x >= -3 && spot.x <= 3 && spot.z >= -2 && spot.z <= 2) << spot.x << " " << spot.z;
  }
  SceneObject& table = NewObject("Table");
  table.tag = AddFood::kObstacleTag;
  table.Add<BoxCollider3D>(Vec3(6, 1, 4));
  const Vec3 spot = wanderer.RandPosition();
  EXPECT_TRUE(spot.x >= -3 && spot.x <= 3) << "the third draw stands";
}

TEST_F(RoomCats, EveryWalkTiresACatButNeverBelowNothing) {
  Tire(4, 5);
  OpenRoom(100, {4});
  ASSERT_TRUE(game().AdvanceUntil([] { return Wanderer(4).Strength.Value() < 5; }, 20));
  EXPECT_FLOAT_EQ(Wanderer(4).Strength.Value(), 3);
  game().Advance(60);
  EXPECT_FLOAT_EQ(Wanderer(4).Strength.Value(), 0);
}

TEST_F(RoomCats, AHungryCatEatsFromAFilledPotAndIsStrongAgain) {
  Tire(2, 60);
  OpenRoom(100, {2});
  game().Advance(2);
  EXPECT_FALSE(Eats(2)) << "nothing in the pot";
  FillPot(1);
  ASSERT_TRUE(game().AdvanceUntil([] { return Eats(2); }, 20));
  EXPECT_LT(glm::distance(Cat(2).Position(), Pot().object().Position()), 0.8f);
  EXPECT_EQ(Room().CatFoodCount, 0) << "it took its portion";
  EXPECT_TRUE(Pot().Food[0]->IsActive()) << "which stays in sight until it is eaten";
  ASSERT_TRUE(game().AdvanceUntil([] { return Wanderer(2).Strength.Value() == 100; }, 10));
  EXPECT_FALSE(Pot().Food[0]->IsActive());
  EXPECT_TRUE(Wanderer(2).IsEnabled()) << "it wanders again";
  game().Advance(1);
  EXPECT_FALSE(Eats(2));
}

TEST_F(RoomCats, ACatThatFindsThePotEmptyLooksSadAndWandersOn) {
  Tire(2, 50);
  Tire(3, 50);
  OpenRoom(100, {2, 3});
  FillPot(1);
  const Sprite sad2 = CatFace(2, CatMood::kSad), sad3 = CatFace(3, CatMood::kSad);
  bool one_was_sad = false;
  ASSERT_TRUE(game().AdvanceUntil(
      [&] {
        const Sprite& face2 = Wanderer(2).CatFaceRender->materials[1].texture;
        const Sprite& face3 = Wanderer(3).CatFaceRender->materials[1].texture;
        one_was_sad = one_was_sad || face2 == sad2 || face3 == sad3;
        return one_was_sad && (Wanderer(2).Strength.Value() == 100 || Wanderer(3).Strength.Value() == 100);
      },
      30));
  game().Advance(4);
  EXPECT_TRUE(Wanderer(2).IsEnabled() && Wanderer(3).IsEnabled());
  EXPECT_EQ(Room().CatFoodCount, 0);
  EXPECT_LT(std::min(Wanderer(2).Strength.Value(), Wanderer(3).Strength.Value()), 100);
}

TEST_F(RoomCats, ACatWhosePotIsCarriedOffGivesItsPortionBackAndFollows) {
  Tire(2, 20);
  OpenRoom(100, {2});
  FillPot(1);
  ASSERT_TRUE(game().AdvanceUntil([] { return Eats(2); }, 20));
  game().Press(GameDriver::ScreenPointOf(Pot().object()));
  ASSERT_TRUE(game().AdvanceUntil([] { return Pot().IsDrag; }, 2));
  game().DragTo(Seen({-1, 0, -2.5f}));
  game().Step(2);
  EXPECT_EQ(Room().CatFoodCount, 1);
  EXPECT_FALSE(Eats(2));
  game().Release();
  ASSERT_TRUE(game().AdvanceUntil([] { return Wanderer(2).Strength.Value() == 100; }, 30));
  EXPECT_EQ(Room().CatFoodCount, 0);
  EXPECT_LT(glm::distance(Cat(2).Position(), Pot().object().Position()), 1.0f);
}

TEST_F(RoomCats, ACatLetOutOfTheRoomDuringItsMealLeavesItsPortionInThePot) {
  Tire(2, 20);
  OpenRoom(100, {2});
  FillPot(1);
  ASSERT_TRUE(game().AdvanceUntil([] { return Eats(2); }, 20));
  ASSERT_EQ(Room().CatFoodCount, 0);
  ASSERT_TRUE(game().TapNamed("ButtonCats"));
  ASSERT_TRUE(game().TapNamed("Slot2"));
  game().Step(2);
  EXPECT_EQ(Room().CatFoodCount, 1);
  EXPECT_TRUE(Pot().Food[0]->IsActive());
}

TEST_F(RoomCats, ASpotOrAPotOnFurnitureEndsTheWalkWhereTheWayEnds) {
  OpenRoom(100, {2});
  SceneObject& table = *FindObject("CoffeeTable");
  Room().MoveArea->SetPosition(table.Position());
  Room().MoveArea->SetLocalScale({0.5f, 1, 0.4f});
  Wanderer(2).OnStart();
  ASSERT_TRUE(game().AdvanceUntil([] { return Wanderer(2).MoveTarget_MoveFlag; }, 10));
  ASSERT_TRUE(game().AdvanceUntil([] { return !Wanderer(2).OnMove_Flag; }, 15)) << "it would run on the spot";
  EXPECT_FALSE(Cat(2).Get<Animator>()->GetBool("Trot") || Cat(2).Get<Animator>()->GetBool("Run"));
  EXPECT_GT(glm::distance(Cat(2).Position(), table.Position()), 0.7f);

  Wanderer(2).Strength.SetValue(30);
  Pot().object().SetPosition(table.Position());
  Room().AddFoodJudge();
  ASSERT_TRUE(game().AdvanceUntil([] { return Wanderer(2).Strength.Value() == 100; }, 30));
}

/// Ten cats, two of them of the simpler kind, and ten minutes.
TEST_F(RoomCats, TenCatsForTenMinutesStayOnTheFloorOutOfTheFurnitureAndNeverGetStuck) {
  const std::initializer_list<int> kCats = {0, 1, 2, 5, 8, 14, 20, 30, 40, 45};
  ASSERT_TRUE(WandersAlone(5) && WandersAlone(14));
  for (const int cat : kCats) Tire(cat, 84);
  OpenRoom(500, kCats);
  const std::vector<SceneObject*> obstacles = FindAllWithTag(AddFood::kObstacleTag);
  const auto body_of = [](int cat) -> SceneObject& { return *Cat(cat).Get<CatController>()->Cat; };
  struct Watch {
    Vec3 last_place{0};
    float still_walking = 0;  ///< Seconds with a gait set and no way made.
    float distance = 0;
  };
  std::map<int, Watch> watches;
  for (const int cat : kCats) watches[cat].last_place = body_of(cat).Position();

  constexpr float kLook = 0.5f;
  for (float time = 0; time < 600; time += kLook) {
    if (static_cast<int>(time) % 60 == 0 && Room().CatFoodCount == 0) Room().AddFoodJudge();
    game().Advance(kLook);
    for (const int cat : kCats) {
      SceneObject& body = body_of(cat);
      const Vec3 place = body.Position();
      ASSERT_NEAR(place.y, 0, 0.02f) << cat << " at " << time;
      ASSERT_TRUE(place.x > kRoomFloorMin.x && place.x < kRoomFloorMax.x && place.z > kRoomFloorMin.y &&
                  place.z < kRoomFloorMax.y)
          << cat << " at " << time;
      for (const SceneObject* piece : obstacles) {
        const Vec3 inside = piece->ToLocal(place);
        const Vec3 half = piece->Get<BoxCollider3D>()->size / 2.f;
        ASSERT_FALSE(std::abs(inside.x) < half.x - 0.05f && std::abs(inside.z) < half.z - 0.05f)
            << cat << " in " << piece->name << " at " << time;
      }
      Watch& watch = watches[cat];
      const float moved = glm::distance(place, watch.last_place);
      const Animator& animator = *Cat(cat).Get<CatController>()->animator;
      const bool walking = animator.GetBool("Walk") || animator.GetBool("Trot") || animator.GetBool("Run");
      watch.still_walking = walking && moved < 0.05f ? watch.still_walking + kLook : 0;
      ASSERT_LT(watch.still_walking, 5) << cat << " walks on the spot at " << time;
      watch.distance += moved;
      watch.last_place = place;
    }
  }
  for (const int cat : kCats) EXPECT_GT(watches[cat].distance, 20) << cat << " hardly moved";
}

}  // namespace
}  // namespace orbly
