/*
 * Drives the room's camera with simulated touches and passing time, first as a view that is
 * dragged and then as a close-up of a tapped cat. After a release the view may glide on, spring
 * back from an edge or return to its starting place, so tests that study one of these turn the
 * automatic return off first. Choosing a cat takes dragging away and hides the other cats and the
 * main panel until the camera is back. Several tests rely on exact waiting times, so their pauses
 * belong to what they check.
 */
#include "content/cats/cats.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "room_fixture.h"

namespace orbly {
namespace {

class RoomView : public PetRoomTest {
 protected:
  Vec3 CameraPlace() { return RoomCamera().object().LocalPosition(); }
  /// A point of the floor away from the cats, the pot and the buttons.
  Vec2 Floor() { return game().DesignToScreen({0, -60}); }

  // Leaves the pointer down, so that a test can look at the view in the middle of a drag; the
  // caller has to release it. Places are counted from `from`, not from the last step.
  void Drag(Vec2 from, Vec2 step, int steps) {
    game().Press(from);
    for (int i = 1; i <= steps; ++i) game().DragTo(from + step * static_cast<float>(i));
  }
};

TEST_F(RoomView, AStepOfAPixelPerScreenWidthOf480OrLessMovesNothing) {
  // At this width the limit is 1080 / 480 = 2.25 pixels a step. Ten steps of 2 add up to 20 pixels
  // and still move nothing, as the steps are judged singly; going on from 20 to 23 is a step of 3,
  // which counts.
  Launch({.screen = {1080, 1800}});
  OpenRoom(1);
  const Vec3 start = CameraPlace();
  Drag(Floor(), {2, 0}, 10);
  EXPECT_EQ(CameraPlace(), start);
  EXPECT_FALSE(CameraInDoorController::isDrag);
  game().DragTo(Floor() + Vec2(23, 0));
  EXPECT_LT(CameraPlace().x, start.x) << "a drag to the right shows more of the left";
  EXPECT_TRUE(CameraInDoorController::isDrag);
  game().Release();
}

TEST_F(RoomView, AfterADragTheViewGlidesOnAndSlowsToAStop) {
  OpenRoom(1);
  RoomCamera().IsCanAutoMoveInitPosition = false;
  // Dragging to the right sends the view towards Min.x. With that bound far away and no springy
  // zone, the glide ends by slowing down and not by meeting an edge.
  RoomCamera().Min.x = -100;
  RoomCamera().SpringDistance.x = 0;
  Drag(Floor(), {100, 0}, 1);
  game().Release();
  EXPECT_NEAR(RoomCamera().insertion.x, 100, 0.5f);
  const double released = Time::Now();
  const float left = CameraPlace().x;
  game().Advance(1);
  EXPECT_LT(CameraPlace().x, left - 1) << "it glides on";
  ASSERT_TRUE(game().AdvanceUntil([] { return RoomCamera().insertion == Vec2(0); }, 12));
  EXPECT_NEAR(Time::Now() - released, 10, 0.1) << "100 pixels a frame fall by 10 a second";
  const float stopped = CameraPlace().x;
  game().Advance(1);
  EXPECT_EQ(CameraPlace().x, stopped);
}

TEST_F(RoomView, ReleasedInTheSpringyZoneTheViewGlidesBackInside) {
  OpenRoom(1);
  RoomCamera().IsCanAutoMoveInitPosition = false;
  Drag(Floor(), {-40, 0}, 30);
  game().Release();
  const CameraInDoorController& view = RoomCamera();
  // The zone is the last stretch of SpringDistance.x before Max.x. A drag may enter it but not
  // pass Max.x, and after the release the view settles at the zone's inner edge or further in.
  EXPECT_GT(CameraPlace().x, view.Max.x - view.SpringDistance.x) << "dragged into the zone";
  EXPECT_LE(CameraPlace().x, view.Max.x);
  game().Advance(3);
  EXPECT_LE(CameraPlace().x, view.Max.x - view.SpringDistance.x + 0.01f);
}

TEST_F(RoomView, ThreeSecondsAfterTheLastDragTheViewReturnsUnlessPressedAgain) {
  OpenRoom(1);
  const Vec3 start = CameraPlace();
  Drag(Floor(), {-20, 0}, 5);
  game().Release();
  game().Advance(2);
  const Vec3 moved = CameraPlace();
  EXPECT_NE(moved, start);
  game().Press(Floor());
  // Four seconds have now passed since the first release, more than the three after which the view
  // would have started home.
  game().Advance(2);
  EXPECT_EQ(RoomCamera().isMoving, 0) << "the press called the return off";
  game().Release();
  // The wait starts again with the second release: at 2.9 seconds the view has not stirred, and at
  // 4.1 the wait and the way home are both over.
  game().Advance(2.9f);
  EXPECT_EQ(CameraPlace(), moved);
  game().Advance(1.2f);
  EXPECT_LT(glm::distance(CameraPlace(), start), 1e-4f);
  EXPECT_EQ(RoomCamera().isMoving, 0);
}

TEST_F(RoomView, TurningModeTurnsTheViewAboutTheUprightWithinItsBounds) {
  OpenRoom(1);
  CameraInDoorController& view = RoomCamera();
  view.CameraMoveType = MoveType::Rotate;
  view.IsCanAutoMoveInitPosition = false;
  // In this mode the y bounds are angles in degrees, not places.
  view.Min.y = -25;
  view.Max.y = 25;
  const Vec3 place = CameraPlace();
  const float pitch = ToEuler(view.object().LocalRotation()).x;
  Drag(Floor(), {30, 0}, 1);
  float yaw = ToEuler(view.object().LocalRotation()).y;
  EXPECT_GT(yaw, 180) << "a drag to the right turns to the left";
  Drag(Floor() + Vec2(30, 0), {40, 0}, 20);
  yaw = ToEuler(view.object().LocalRotation()).y;
  // The angles run from 0 to 360, so the lower bound of -25 reads as 360 - 25 = 335. Twenty steps
  // of 40 pixels push well past it, and the view stops there.
  EXPECT_NEAR(yaw, 335, 0.01f);
  EXPECT_NEAR(ToEuler(view.object().LocalRotation()).x, pitch, 0.01f);
  EXPECT_EQ(CameraPlace(), place);
  game().Release();
}

TEST_F(RoomView, ATappedCatComesCloseAndAnswersTouchesOnItsHeadEarsAndPaws) {
  OpenRoom(100, {1, 5, 7});
  game().Advance(1);
  SceneObject& head = *Cat(7).FindChild("Head");
  game().Tap(Seen(head.ToWorld(kCatHeadSpot.centre)));
  game().Advance(1.3f);
  EXPECT_TRUE(Park().isChooseCat);
  EXPECT_TRUE(GameDriver::FindShown("PanelCat"));
  EXPECT_FALSE(GameDriver::FindShown("PanelMain"));
  EXPECT_FALSE(Cat(1).IsActive() || Cat(5).IsActive());
  EXPECT_FALSE(Wanderer(7).IsEnabled());
  EXPECT_FALSE(RoomCamera().CanMove);
  // The offset is along the world's axes, so the camera stands on the same side whichever way the
  // cat faces.
  const Vec3 seen = Cat(7).Position() + Vec3(0, 1.5f, -3);
  EXPECT_LT(glm::distance(Park().mCamera->Position(), seen), 0.05f);
  Shot("room-closeup");

  // The tap that chose the cat may already have made a sound, so later counts are taken relative
  // to this one.
  const int purrs = game().audio().TimesPlayed("Cat1");
  EXPECT_GE(purrs, 1) << "the tap that chose the cat was on its head";
  for (int tap = 0; tap < 2; ++tap) {
    game().Tap(Seen(head.ToWorld(kCatHeadSpot.centre)));
    game().Step(2);
    const std::string& state = Cat(7).Get<Animator>()->Current().clip.name();
    EXPECT_TRUE(state == "Head" || state == "Head2") << state;
    game().Advance(2);
  }
  EXPECT_EQ(game().audio().TimesPlayed("Cat1"), purrs + 2);
  game().Tap(Seen(Cat(7).FindChild("LeftPaw")->ToWorld(kCatLeftPawSpot.centre)));
  EXPECT_EQ(game().audio().TimesPlayed("Cat3"), 1);
  game().Advance(2);
  // A tap 1.2 to the side of the cat must add nothing: the total stays at two taps on the head and
  // one on the paw.
  game().Tap(Seen(Cat(7).Position() + Vec3(1.2f, 0, 0)));
  game().Step(2);

  EXPECT_EQ(game().audio().TimesPlayed("Cat1") + game().audio().TimesPlayed("Cat3"), purrs + 3);

  ASSERT_TRUE(game().TapNamed("PanelCat/Top/ButtonBack"));
  game().Advance(0.5f);
  EXPECT_FALSE(RoomCamera().CanMove) << "not before the camera is back";
  game().Advance(0.7f);
  EXPECT_TRUE(RoomCamera().CanMove);
  EXPECT_LT(glm::distance(Park().mCamera->Position(), Park().StartPos), 1e-3f);
  for (const int cat : {1, 5, 7}) EXPECT_TRUE(Cat(cat).IsActive()) << cat;
  EXPECT_TRUE(Wanderer(7).IsEnabled());
  EXPECT_TRUE(GameDriver::FindShown("PanelMain"));
  EXPECT_EQ(game().audio().TimesPlayed("actionButtonEFX"), 1);
}

TEST_F(RoomView, ACatOfTheSimplerKindCanBeTappedAndLetGoByTheBackKey) {
  OpenRoom(100, {5});
  game().Advance(1);
  // For this kind the body that walks is a separate object held by the controller, so taps and
  // distances have to use it and not Cat(5).
  SceneObject& body = *Cat(5).Get<CatController>()->Cat;
  game().Tap(Seen(body.ToWorld(kCatHeadSpot.centre)));
  game().Advance(1.3f);
  ASSERT_TRUE(Park().isChooseCat);
  EXPECT_FALSE(Cat(5).Get<Cat5_AI>()->IsEnabled());
  const Vec3 still = body.Position();
  game().Advance(2);
  EXPECT_EQ(body.Position(), still);
  game().PressBack();
  EXPECT_EQ(ActiveSceneName(), kPetRoomScene) << "the back key leaves the close-up, not the room";
  EXPECT_TRUE(Cat(5).Get<Cat5_AI>()->IsEnabled());
  // The cat may rest before its next walk, hence the long limit.
  EXPECT_TRUE(game().AdvanceUntil([&] { return glm::distance(body.Position(), still) > 0.5f; }, 20));
}

// Operations that the room's scene may call and the game's own code does not.
TEST_F(RoomView, TheSceneCanSendTheViewHomeAndHoldItStill) {
  OpenRoom(1);
  CameraInDoorController& view = RoomCamera();
  const Vec3 home = view.InitPostion;
  Drag(Floor(), {-20, 0}, 5);
  game().Release();
  ASSERT_NE(CameraPlace(), home);
  // This one jumps home at once and also clears the remaining glide, which would otherwise carry
  // the view off again. MoveInitPostion below takes about a second for the same way.
  view.MoveInitPostionIm();
  EXPECT_EQ(CameraPlace(), home);
  EXPECT_EQ(view.insertion, Vec2(0));
  EXPECT_EQ(view.isMoving, 0);

  Drag(Floor(), {-20, 0}, 5);
  game().Release();
  view.MoveInitPostion();
  EXPECT_EQ(view.isMoving, 2) << "frozen on the way home";
  game().Advance(0.5f);
  EXPECT_NE(CameraPlace(), home);
  game().Advance(0.6f);
  EXPECT_LT(glm::distance(CameraPlace(), home), 1e-4f);
  EXPECT_EQ(view.isMoving, 0);

  // A held view keeps no springy zone and no return, until it is let go with its own bounds back.
  const Vec3 min = view.Min;
  // The bounds and the zone are copied before SetCameraState(1) replaces them, so that the values
  // put back by SetCameraState(0) can be compared.
  const Vec3 max = view.Max;
  const Vec3 spring = view.SpringDistance;
  view.SetCameraState(1);
  EXPECT_TRUE(view.lookAt);
  EXPECT_EQ(view.isMoving, 2);
  EXPECT_EQ(view.Min.z, 6);
  EXPECT_EQ(view.Max.z, 9);
  EXPECT_EQ(view.SpringDistance, Vec3(0));
  view.SetCameraState(0);
  EXPECT_FALSE(view.lookAt);
  EXPECT_EQ(view.Min, min);
  EXPECT_EQ(view.Max, max);
  EXPECT_EQ(view.SpringDistance, spring);

  // Stopped after a drag, the view does not return; started again, it is free.
  Drag(Floor(), {-20, 0}, 5);
  game().Release();
  const Vec3 moved = CameraPlace();
  view.StopCameraMove(1);
  EXPECT_EQ(view.isMoving, 2);
  // Long enough for the three seconds of waiting and the second or so of travel, so a return still
  // pending would have shown.
  game().Advance(4.5f);
  EXPECT_EQ(CameraPlace(), moved) << "no return while stopped";
  view.StopCameraMove(0);
  EXPECT_EQ(view.isMoving, 0);
  EXPECT_FALSE(view.lookAt);
}

}  // namespace
}  // namespace orbly
