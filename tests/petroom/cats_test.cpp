/*
 * Plays out the life of the room's cats: where they walk, when they eat and how they keep clear of
 * furniture and of one another. A cat walks between drawn spots and loses strength by it; a weak
 * one goes to the pot when it holds a portion, and a finished meal brings it back to 100. One kind
 * moves its own object as a navigation agent, while the simpler kind moves a body inside its
 * object and is an obstacle on the floor. Spots are drawn at random, so the tests wait for a state
 * within a time limit and do not count on a fixed moment.
 */
#include "content/cats/cats.h"
#include "content/petroom/room_cats.h"
#include "content/petroom/room_furniture.h"
#include "platform/nav/nav_mesh.h"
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
  /// Puts cat `index` at `from`, at rest, with `to` the only spot it can draw.
  static void Send(int index, Vec3 from, Vec3 to) {
    SceneObject& cat = Cat(index);
    if (auto* wanderer = cat.Get<CatAI>()) {
      SceneObject& spot = NewObject("Spot", to);
      // Spots are drawn within the area's scale, so a scale of zero leaves its centre as the one
      // possible result.
      spot.SetLocalScale(Vec3(0));
      wanderer->MoveArea = &spot;
      wanderer->OnStart();
      cat.Get<NavMeshAgent>()->Warp(from);
      wanderer->SetEnabled(false);
      wanderer->SetEnabled(true);
      return;
    }
    // The simpler kind draws its spots round its own area, in the space of its own object.
    auto& wanderer = *cat.Get<Cat5_AI>();
    // With the object itself at zero, the places given for the room can be used unchanged as local
    // ones for the area and the body.
    cat.SetLocalPosition(Vec3(0));
    wanderer.MoveArea->SetLocalPosition(to);
    wanderer.MoveArea->SetLocalScale(Vec3(0));
    wanderer.OnStart();
    wanderer.P_Cat->SetLocalPosition(from);
    // Both flags are cleared so that a walk begun before the cat was moved does not count as the
    // new one.
    wanderer.OnMove_Flag = wanderer.MoveTarget_MoveFlag = false;
    wanderer.UpdateSpeed = 2;
  }
};

TEST_F(RoomCats, SpotsLieInTheMoveAreaAndOnFurnitureOnlyAfterThreeDraws) {
  SceneObject& area = NewObject("Area");
  area.SetLocalScale({6, 1, 4});
  SceneObject& cat = NewObject("Cat");
  auto& wanderer = cat.Add<CatAI>();
  wanderer.P_Cat = &cat;
  wanderer.MoveArea = &area;
  game().Step();
  // The area is centred on zero and scaled 6 by 4, so spots must fall within 3 and 2 of the
  // centre. One draw would prove little, as they are random.
  for (int draw = 0; draw < 200; ++draw) {
    const Vec3 spot = wanderer.RandPosition();
    ASSERT_TRUE(spot.x >= -3 && spot.x <= 3 && spot.z >= -2 && spot.z <= 2) << spot.x << " " << spot.z;
  }
  SceneObject& table = NewObject("Table");
  table.tag = AddFood::kObstacleTag;
  // The box covers the whole area, so no draw can miss it. RandPosition has to give up after its
  // third try and return that spot; looking on for a free one would never end.
  table.Add<BoxCollider3D>(Vec3(6, 1, 4));
  const Vec3 spot = wanderer.RandPosition();
  EXPECT_TRUE(spot.x >= -3 && spot.x <= 3) << "the third draw stands";
}

TEST_F(RoomCats, EveryWalkTiresACatButNeverBelowNothing) {
  Tire(4, 5);
  OpenRoom(100, {4});
  ASSERT_TRUE(game().AdvanceUntil([] { return Wanderer(4).Strength.Value() < 5; }, 20));
  // One walk costs 2, so 5 falls to 3 and then to 1; the next walk stops at 0 instead of going to
  // -1.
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
  // The count falls when the meal begins, while the food object stays until it ends. A second cat
  // arriving in between therefore finds nothing left to claim, though food can still be seen.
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
  // One portion for two hungry cats: whichever gets there first eats, and the other finds the pot
  // empty. Which one that is isn't fixed, so the checks below accept either.
  FillPot(1);
  const Sprite sad2 = CatFace(2, CatMood::kSad), sad3 = CatFace(3, CatMood::kSad);
  bool one_was_sad = false;
  ASSERT_TRUE(game().AdvanceUntil(
      [&] {
        const Sprite& face2 = Wanderer(2).CatFaceRender->materials[1].texture;
        const Sprite& face3 = Wanderer(3).CatFaceRender->materials[1].texture;
        // The sad face may be gone before the other cat has finished eating, so it is looked for
        // on each frame and remembered.
        one_was_sad = one_was_sad || face2 == sad2 || face3 == sad3;
        return one_was_sad && (Wanderer(2).Strength.Value() == 100 || Wanderer(3).Strength.Value() == 100);
      },
      30));
  game().Advance(4);
  EXPECT_TRUE(Wanderer(2).IsEnabled() && Wanderer(3).IsEnabled());
  EXPECT_EQ(Room().CatFoodCount, 0);
  // The weaker of the two is the cat that went without; had both reached 100, one portion would
  // have fed two.
  EXPECT_LT(std::min(Wanderer(2).Strength.Value(), Wanderer(3).Strength.Value()), 100);
}

TEST_F(RoomCats, ACatWhosePotIsCarriedOffGivesItsPortionBackAndFollows) {
  Tire(2, 20);
  OpenRoom(100, {2});
  FillPot(1);
  ASSERT_TRUE(game().AdvanceUntil([] { return Eats(2); }, 20));
  game().Press(GameDriver::ScreenPointOf(Pot().object()));
  // The pot follows the pointer only once the press has turned into a drag, so the move has to
  // wait for that.
  ASSERT_TRUE(game().AdvanceUntil([] { return Pot().IsDrag; }, 2));
  game().DragTo(Seen({-1, 0, -2.5f}));
  game().Step(2);
  // The portion was taken off the count when the meal began; breaking the meal off puts it back,
  // from 0 to 1, and the cat can claim it again at the new place.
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
  // A cat removed in the middle of its meal has to hand back what it claimed, or the portion would
  // be lost with it.
  EXPECT_EQ(Room().CatFoodCount, 1);
  EXPECT_TRUE(Pot().Food[0]->IsActive());
}

TEST_F(RoomCats, ASpotOrAPotOnFurnitureEndsTheWalkWhereTheWayEnds) {
  OpenRoom(100, {2});
  SceneObject& table = *FindObject("CoffeeTable");
  Room().MoveArea->SetPosition(table.Position());
  // The area is smaller than the table and lies on its middle, so each draw lands on furniture and
  // the third is taken, a spot the cat cannot reach.
  Room().MoveArea->SetLocalScale({0.5f, 1, 0.4f});
  Wanderer(2).OnStart();
  // The start of the walk is awaited first, since a cat that has not set out yet would pass the
  // next check at once.
  ASSERT_TRUE(game().AdvanceUntil([] { return Wanderer(2).MoveTarget_MoveFlag; }, 10));
  ASSERT_TRUE(game().AdvanceUntil([] { return !Wanderer(2).OnMove_Flag; }, 15)) << "it would run on the spot";
  EXPECT_FALSE(Cat(2).Get<Animator>()->GetBool("Trot") || Cat(2).Get<Animator>()->GetBool("Run"));
  // The cat stopped at the side of the table and was not let through to its middle.
  EXPECT_GT(glm::distance(Cat(2).Position(), table.Position()), 0.7f);

  Wanderer(2).Strength.SetValue(30);
  Pot().object().SetPosition(table.Position());
  Room().AddFoodJudge();
  // The pot is out of reach as well, so the cat has to be able to eat from where its way ends.
  ASSERT_TRUE(game().AdvanceUntil([] { return Wanderer(2).Strength.Value() == 100; }, 30));
}

/// Cats of both kinds sent along ways that meet: head on, past one that stands on the way, and to where one
/// stands.
TEST_F(RoomCats, CatsOfEitherKindWhoseWaysMeetStepRoundEachOtherAndArrive) {
  struct Walk {
    int cat;
    Vec3 from, to;
    bool arrives = true;  ///< Else another stands on its spot, and it stops beside that one.
    bool runs = false;    ///< At the faster of its gaits, which outpaces the others' making way.
  };
  constexpr int kRoomCat = 2, kOtherRoomCat = 3, kSimpler = 5, kOtherSimpler = 14;
  // The cases depend on which kind each number is, so a change there fails here and not in some
  // puzzling way further down.
  ASSERT_TRUE(WandersAlone(kSimpler) && WandersAlone(kOtherSimpler) && !WandersAlone(kRoomCat));
  // Across the open floor between the coffee table, the pouf and the pot.
  const Vec3 west{-1.4f, 0, -0.1f}, east{1.4f, 0, -0.1f}, middle{0, 0, -0.1f};
  const std::pair<const char*, std::vector<Walk>> cases[] = {
      {"a simpler cat meets a room cat", {{kSimpler, west, east}, {kRoomCat, east, west}}},
      {"two simpler cats meet", {{kSimpler, west, east}, {kOtherSimpler, east, west}}},
      {"two running simpler cats meet",
       {{kSimpler, west, east, true, true}, {kOtherSimpler, east, west, true, true}}},
      {"a simpler cat passes a room cat at rest", {{kSimpler, west, east}, {kRoomCat, middle, middle}}},
      {"a running simpler cat passes a room cat at rest",
       {{kSimpler, west, east, true, true}, {kRoomCat, middle, middle}}},
      {"a simpler cat passes another at rest", {{kSimpler, west, east}, {kOtherSimpler, middle, middle}}},
      {"a room cat passes a simpler cat at rest", {{kRoomCat, west, east}, {kSimpler, middle, middle}}},
      {"three meet", {{kSimpler, west, east}, {kRoomCat, east, west}, {kOtherRoomCat, middle, middle}}},
      {"a simpler cat finds its spot taken",
       {{kSimpler, west, east, false, true}, {kOtherSimpler, east, east}}},
  };
  for (const auto& [name, walks] : cases) {
    SCOPED_TRACE(name);
    GameDataManager& data = *GameDataManager::Instance();
    // The selection is kept between cases, so all four are cleared first; otherwise cats from the
    // case before would walk about in this one.
    for (const int cat : {kRoomCat, kOtherRoomCat, kSimpler, kOtherSimpler}) data.SetCatSelectState(cat, 0);
    std::vector<int> cats;
    for (const Walk& walk : walks) cats.push_back(walk.cat);
    data.setLevelNumber(500);
    for (const int cat : cats) data.SetCatSelectState(cat, 1);
    game().Open(kPetRoomScene);
    game().Step(2);
    for (const Walk& walk : walks) Send(walk.cat, walk.from, walk.to);
    for (const Walk& walk : walks) {
      if (!walk.runs) continue;
      CatWanderer& wanderer = *Cat(walk.cat).Get<CatController>()->catAI;
      // The faster speed is set only after the cat has set out on its walk.
      ASSERT_TRUE(game().AdvanceUntil([&] { return wanderer.MoveTarget_MoveFlag; }, 10));
      wanderer.speed = 2;
    }

    const auto body_of = [](int cat) -> SceneObject& { return *Cat(cat).Get<CatController>()->Cat; };
    // The radius comes from a different component for each kind: the simpler one is an obstacle,
    // the other an agent.
    const auto radius_of = [&](int cat) {
      SceneObject& body = body_of(cat);
      return WandersAlone(cat) ? body.Get<NavMeshObstacle>()->radius : body.Get<NavMeshAgent>()->radius;
    };
    // At 1 the two bodies just touch. With radii of 0.2 each and centres 0.36 apart the share is
    // 0.36 / 0.4 = 0.9, the limit checked below, so a slight overlap passes. The starting 10
    // merely lies above what counts as close.
    float worst = 10;  ///< The smallest gap between two bodies, as a share of the sum of their radii.
    // Looks after each single step, 720 in all, because a brief overlap would slip between longer
    // ones.
    for (int frame = 0; frame < 60 * 12; ++frame) {
      game().Step();
      for (std::size_t i = 0; i < cats.size(); ++i) {
        // With j below i, each pair is measured once and no cat is measured against itself.
        for (std::size_t j = 0; j < i; ++j) {
          const Vec3 apart = body_of(cats[i]).Position() - body_of(cats[j]).Position();
          worst = std::min(worst,
                           glm::length(Vec2(apart.x, apart.z)) / (radius_of(cats[i]) + radius_of(cats[j])));
        }
      }
    }
    EXPECT_GT(worst, 0.9f) << "they walk through each other";
    for (const Walk& walk : walks) {
      // A cat sent to where it already stands has no walk to finish, and one whose spot is taken
      // cannot reach it, so neither is held to arriving.
      if (walk.from == walk.to || !walk.arrives) continue;
      EXPECT_FALSE(Cat(walk.cat).Get<CatController>()->catAI->OnMove_Flag) << walk.cat << " walks on";
      EXPECT_LT(glm::distance(body_of(walk.cat).Position(), walk.to), 0.45f) << walk.cat << " did not arrive";
    }
  }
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
    // Looks come every half second, so this holds twice at the start of each minute; the check for
    // an empty pot keeps the second from adding to food that is still there.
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
        // The place is turned into the piece's own space, so furniture standing at an angle is
        // tested along its own sides. A body may reach 0.05 past an edge before it counts as
        // inside.
        const Vec3 inside = piece->ToLocal(place);
        const Vec3 half = piece->Get<BoxCollider3D>()->size / 2.f;
        ASSERT_FALSE(std::abs(inside.x) < half.x - 0.05f && std::abs(inside.z) < half.z - 0.05f)
            << cat << " in " << piece->name << " at " << time;
      }
      Watch& watch = watches[cat];
      const float moved = glm::distance(place, watch.last_place);
      const CatController& controller = *Cat(cat).Get<CatController>();
      const Animator& animator = *controller.animator;
      const bool walking = animator.GetBool("Walk") || animator.GetBool("Trot") || animator.GetBool("Run");
      // One of the simpler kind that no camera sees is switched off where it stands, in whatever gait.
      const bool unseen = WandersAlone(cat) && !controller.catAI->IsEnabled();
      // One look with enough way made, or without a gait, sets the time back to 0. Only ten such
      // looks in a row, 10 * 0.5 = 5 seconds, fail the check below, so a short halt to let another
      // cat by is allowed.
      watch.still_walking = walking && !unseen && moved < 0.05f ? watch.still_walking + kLook : 0;
      ASSERT_LT(watch.still_walking, 5) << cat << " walks on the spot at " << time;
      watch.distance += moved;
      watch.last_place = place;
    }
  }
  // The check for walking on the spot passes a cat that never sets a gait at all; the total
  // distance is what catches that one.
  for (const int cat : kCats) EXPECT_GT(watches[cat].distance, 20) << cat << " hardly moved";
}

}  // namespace
}  // namespace orbly
