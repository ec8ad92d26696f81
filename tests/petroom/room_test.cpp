/*
 * Drives the pet room scene through taps, holds and drags, and checks the room's counters, the
 * saved cat state, the sounds played and the scene that leaving opens. A test first opens the room
 * with OpenRoom, acts through game(), then lets frames or seconds pass before it reads what
 * changes over time. Cats are addressed by number, both as button names made of "Slot" and the
 * number and as indices into CurrentCats. The pot tests go through Pot() and the food count kept
 * by Room(). One test calls AddFood::SlideAlong directly on two colliders and needs no room.
 */
#include "platform/physics/physics_3d.h"
#include "platform/scene/resources.h"
#include "room_fixture.h"
#include "support/ads.h"

namespace orbly {
namespace {

class PetRoom : public PetRoomTest {
 protected:
  // A failed ASSERT returns from this helper only, so the calling test goes on after a missing
  // slot, with the failure recorded.
  void TapSlot(int cat) { ASSERT_TRUE(game().TapNamed("Slot" + std::to_string(cat))) << cat; }
  static bool IsShown(const char* name) { return GameDriver::FindShown(name) != nullptr; }
};

TEST_F(PetRoom, OpensWithTheCatsThatWereChosen) {
  OpenRoom(200, {0, 3, 5, 7, 12});
  EXPECT_EQ(Room().CurrentCatNumber, 5);
  EXPECT_EQ(Room().SelectNumber->text, "5");
  // CurrentCats is indexed by cat number, not by the order of choice: the fifth cat chosen is at
  // index 12.
  for (const int cat : {0, 3, 5, 7, 12})
    EXPECT_TRUE(Room().CurrentCats[static_cast<std::size_t>(cat)]) << cat;
  EXPECT_FALSE(Room().CurrentCats[1]);
  game().Advance(3);
  Shot("room");
}

TEST_F(PetRoom, TakesCatsInUpToTenAndLetsThemOutByTouches) {
  OpenRoom(500);
  ASSERT_TRUE(game().TapNamed("ButtonCats"));
  game().Advance(0.5f);
  // Numbers start at 0, so slots 0 to 9 take the ten places and slot 10 below is the eleventh cat.
  for (int cat = 0; cat < 10; ++cat) TapSlot(cat);
  EXPECT_EQ(Room().CurrentCatNumber, 10);
  EXPECT_EQ(FindAllWithTag(PlayerCatParkController::kCatTag).size(), 10u);
  Shot("room-select");

  TapSlot(10);
  game().Advance(0.5f);
  EXPECT_TRUE(IsShown("NoRoomPanel"));
  EXPECT_FALSE(Room().CurrentCats[10]);
  ASSERT_TRUE(game().TapNamed("ButtonOk"));
  game().Advance(0.5f);
  EXPECT_FALSE(IsShown("NoRoomPanel"));

  // Tapping the slot of a cat that is in lets it out. The count goes from 10 to 9 and back to 10,
  // so cat 10 gets in only because cat 3 left first.
  TapSlot(3);
  TapSlot(10);
  EXPECT_EQ(Room().CurrentCatNumber, 10);
  EXPECT_FALSE(Room().CurrentCats[3]);
  EXPECT_TRUE(Room().CurrentCats[10]);
  EXPECT_FALSE(GameDataManager::Instance()->GetCatSelectState(3));
  EXPECT_TRUE(GameDataManager::Instance()->GetCatSelectState(10));
  EXPECT_EQ(Room().SelectNumber->text, "10");
  // The tagged objects are counted again after two frames. Still ten means that the object of cat
  // 3 went when that of cat 10 came.
  game().Step(2);
  EXPECT_EQ(FindAllWithTag(PlayerCatParkController::kCatTag).size(), 10u);
}

TEST_F(PetRoom, ALockedCatShowsItsLockAndStaysOut) {
  // Level 15 lies between the levels at which cats 1 and 2 are won, so one slot is open and the
  // other locked.
  OpenRoom(15);
  ASSERT_TRUE(game().TapNamed("ButtonCats"));
  EXPECT_EQ(Room().CatStateSprite[1]->sprite, Room().CatExistSprite[1]) << "won at level 10";
  EXPECT_NE(Room().CatStateSprite[2]->sprite, Room().CatExistSprite[2]) << "won at level 20";
  TapSlot(2);
  EXPECT_EQ(Room().CurrentCatNumber, 0);
  // One click comes from ButtonCats, the other from the locked slot.
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), 2) << "the locked button still clicks";
}

TEST_F(PetRoom, ThePotFillsByTapsUpToThreePortions) {
  OpenRoom(1);
  // The fourth tap is one too many: the count stays at 3 and no fourth ClickSound is heard.
  for (int tap = 1; tap <= 4; ++tap) {
    game().Tap(Pot().object());
    game().Step();
  }
  EXPECT_EQ(Room().CatFoodCount, 3);
  for (const Ref<SceneObject>& portion : Pot().Food) EXPECT_TRUE(portion->IsActive());
  EXPECT_EQ(game().audio().TimesPlayed("ClickSound"), 3) << "a full pot ignores the tap";
  Room().AddFoodJudge();
  EXPECT_TRUE(log.Contains("Food Is Full"));
}

TEST_F(PetRoom, AShortHoldIsATapALongOneLiftsThePotAndSlidingOffCancels) {
  OpenRoom(1);
  // The point is taken while the pot stands at rest and serves all three presses, so the pot has
  // to be back in its place before each of them.
  const Vec2 pot = GameDriver::ScreenPointOf(Pot().object());
  game().Press(pot);
  game().Advance(0.5f);
  game().Release();
  EXPECT_EQ(Room().CatFoodCount, 1);

  game().Press(pot);
  // 0.5 seconds counted as a tap and 0.7 lifts the pot, so the limit lies between the two.
  // Changing it beyond either value breaks this test.
  game().Advance(0.7f);
  game().Release();
  EXPECT_EQ(Room().CatFoodCount, 1);
  EXPECT_EQ(game().audio().TimesPlayed("PutPotSound"), 1);
  // Gives the pot time to sink back to DefaultHigh before it is pressed again.
  game().Advance(1.5f);
  EXPECT_FALSE(Pot().IsDrag);
  EXPECT_NEAR(Pot().object().Position().y, Pot().DefaultHigh, 1e-3f);

  game().Press(pot);
  // The finger is down for 0.3 + 0.5 = 0.8 seconds, longer than the hold that lifted the pot, but
  // leaves it after 0.3. No food is added, although the release is no longer over the pot and
  // PutPotSound is heard once more.
  game().Advance(0.3f);
  game().DragTo(pot + Vec2(200, 0));
  game().Advance(0.5f);
  game().Release();
  game().Advance(0.5f);
  EXPECT_EQ(Room().CatFoodCount, 1);
  EXPECT_EQ(game().audio().TimesPlayed("PutPotSound"), 2);
}

TEST_F(PetRoom, ALiftedPotFollowsTheFingerOverTheFloorWithinItsBounds) {
  OpenRoom(1);
  game().Press(GameDriver::ScreenPointOf(Pot().object()));
  ASSERT_TRUE(game().AdvanceUntil([] { return Pot().IsDrag; }, 2));
  // The room camera is switched off while the pot is held and must be on again once it is put
  // down.
  EXPECT_FALSE(RoomCamera().IsEnabled());
  const Vec2 finger = Seen({-0.5f, 0, -2.2f});
  game().DragTo(finger);
  game().Step();
  // The camera follows the pot sideways, so the floor under the finger moves on.
  const std::optional<RayHit> under =
      Raycast(Camera::Main()->ScreenRay(finger), 100, MaskOf(AddFood::kFloorLayer));
  ASSERT_TRUE(under);
  EXPECT_NEAR(Pot().object().Position().x, under->point.x, 0.1f);
  EXPECT_NEAR(Pot().object().Position().z, under->point.z, 0.1f);
  EXPECT_NEAR(Pot().object().Position().y, Pot().TargetHigh, 1e-3f);

  // This point is far out in a corner of the screen, so the pot would leave the room if it
  // followed the finger freely. Its position is read before the release, while the bounds still
  // have to hold it.
  game().DragTo({2, 2});
  game().Step(2);
  const Vec3 held = Pot().object().Position();
  EXPECT_GE(held.x, Pot().MinX);
  EXPECT_GE(held.z, Pot().MinZ);
  game().Release();
  game().Advance(1);
  EXPECT_NEAR(Pot().object().Position().y, Pot().DefaultHigh, 1e-3f);
  EXPECT_TRUE(RoomCamera().IsEnabled());
  EXPECT_FALSE(Pot().Shadow->IsActive());
}

TEST_F(PetRoom, APotDraggedOverFurnitureSlidesAlongTheSideItIsBeside) {
  SceneObject& box = NewObject("Box");
  box.Add<BoxCollider3D>(Vec3(2, 1, 1));
  SceneObject& shelf = NewObject("Shelf");
  shelf.SetLocalRotation(FromEuler({0, 270, 0}));
  shelf.Add<BoxCollider3D>(Vec3(2, 1, 1));
  // The obstacles stand at the origin. The box reaches 1 along x and 0.5 along z. A pot at (0.5,
  // -0.8) is within its x range but outside its z range, so it takes x = 0.3 from the hit and
  // keeps z = -0.8. At (1.5, 0.9) it is outside both ranges and keeps its place.
  const Vec3 hit{0.3f, 1, -0.4f};
  struct Case {
    const SceneObject& obstacle;
    Vec3 pot;
    Vec3 wanted;
  };
  const Case cases[] = {
      {box, {0.5f, 1, -0.8f}, {0.3f, 1, -0.8f}},    // beside its long side: along x
      {box, {1.5f, 1, 0.2f}, {1.5f, 1, -0.4f}},     // beside its short side: along z
      {box, {1.5f, 1, 0.9f}, {1.5f, 1, 0.9f}},      // off its corner: stays
      {shelf, {0.2f, 1, -1.5f}, {0.3f, 1, -1.5f}},  // turned, it is 1 wide and 2 deep
      {shelf, {0.8f, 1, 0.2f}, {0.8f, 1, -0.4f}},
  };
  for (const Case& test : cases) {
    // The comparison is exact, so SlideAlong has to pass on the coordinates of the pot or the hit
    // unrounded.
    EXPECT_EQ(AddFood::SlideAlong(test.obstacle, test.pot, hit), test.wanted)
        << test.pot.x << " " << test.pot.z;
  }
}

TEST_F(PetRoom, LeavingOpensTheMapOfTheChapterReached) {
  for (const auto& [level, map] :
       {std::pair{104, "MainMenuScene"}, {105, "MainMenuScene2"}, {408, "MainMenuScene5"}}) {
    // Starts each level in a new game, so that nothing from the level before decides which map
    // opens. Levels 104 and 105 lie on either side of a chapter boundary.
    Launch({});
    OpenRoom(level);
    ASSERT_TRUE(game().TapNamed("ButtonBack"));
    game().Step(2);
    EXPECT_EQ(ActiveSceneName(), map) << level;
  }
}

TEST_F(PetRoom, BackPressedTwiceShowsOneAdAndLeavesOnce) {
  StartAds(game());
  OpenRoom(50);
  // The button and the back key, before the advertisement has covered the room.
  Room().ClickBack();
  // The second call arrives while the first is still waiting for its advertisement, and must
  // neither queue another one nor leave a second time.
  Room().ClickBack();
  ASSERT_TRUE(WatchTestAd(game()));
  game().Step(3);
  EXPECT_FALSE(IsTestAdUp()) << "no second advertisement follows";
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene");

  // Ads are not started for this new game, so the back key leads to the map at once.
  Launch({});
  OpenRoom(50);
  game().PressBack();
  EXPECT_EQ(ActiveSceneName(), "MainMenuScene");
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), 1);
  game().PressBack();
  EXPECT_EQ(ActiveSceneName(), "MainStartScene") << "the second press is the map's, which leads to the title";
  EXPECT_EQ(game().audio().TimesPlayed("btn_click"), 1);
}

TEST_F(PetRoom, TheCatsAndTheirStrengthAreThereAfterARestart) {
  // The data folder outlives the running game, which is what lets the restarted one find the cats
  // again.
  Launch({.data_folder = folder.path()});
  OpenRoom(500);
  ASSERT_TRUE(game().TapNamed("ButtonCats"));
  for (const int cat : {2, 9, 23}) ASSERT_TRUE(game().TapNamed("Slot" + std::to_string(cat)));
  ASSERT_TRUE(game().TapNamed("ButtonClose"));
  game().Advance(40);
  // Read before leaving, because the saved value is compared with it once the room is gone.
  const float strength = Wanderer(9).Strength.Value();
  EXPECT_LT(strength, 100) << "its walks tired it";
  ASSERT_TRUE(game().TapNamed("ButtonBack"));
  game().Step(2);

  EXPECT_FLOAT_EQ(GameDataManager::Instance()->GetCatStrength(9), strength);

  game().Restart();
  // Opens the scene by itself, handing in no level and no cats, so what the room shows has to come
  // from the saved data.
  game().Open(kPetRoomScene);
  EXPECT_EQ(Room().CurrentCatNumber, 3);
  for (const int cat : {2, 9, 23}) EXPECT_TRUE(Room().CurrentCats[static_cast<std::size_t>(cat)]) << cat;
  // It may have set off on its first walk already.
  EXPECT_NEAR(Wanderer(9).Strength.Value(), strength - CatAI::kStrengthPerWalk / 2,
              CatAI::kStrengthPerWalk / 2);
}

}  // namespace
}  // namespace orbly
