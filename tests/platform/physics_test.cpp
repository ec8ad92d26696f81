/*
 * Exercises 2D bodies, contacts and joints, 3D ray casts, pointer input on solids and the camera's
 * view of different screens. Ball and Slab build the small scenes, and a Listener on an object
 * notes the calls it gets in `heard`, in order. A test lets time pass and then compares that list,
 * or positions worked out by hand. In the 2D tests one world unit is small, so gravity is scaled
 * by 60 to match.
 */
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace orbly {
namespace {

using testing::ElementsAre;

class Listener : public Component {
 public:
  std::vector<std::string> heard;
  int stays = 0;
  Vec2 normal{0};
  // Does nothing unless a test replaces it, so it can be called without a check.
  std::function<void(const Contact&)> react = [](const Contact&) {};

  void OnContactBegin(const Contact& contact) override {
    heard.push_back("hit " + contact.other.owner().name);
    normal = contact.normal;
    // Comes last because a test's reaction may destroy the other object, whose name and normal
    // have been noted by then.
    react(contact);
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnTriggerEnter(Collider2D& other) override { heard.push_back("entered " + other.object().name); }
  void OnPress() override { heard.emplace_back("press"); }
  void OnPointerExit() override { heard.emplace_back("exit"); }
  void OnRelease() override { heard.emplace_back("release"); }
  void OnVisible() override { heard.emplace_back("visible"); }
  void OnInvisible() override { heard.emplace_back("invisible"); }
};

class PhysicsTest : public GameTest {
 protected:
  static SceneObject& Ball(Vec2 position, float gravity_scale = 60) {
    SceneObject& ball = NewObject("ball", {position, 0});
    ball.Add<RigidBody2D>().gravity_scale = gravity_scale;
    ball.Add<CircleCollider2D>(20.f);
    return ball;
  }
  static Listener& Slab(float y) {
    SceneObject& slab = NewObject("slab", {0, y, 0});
    // The slab has no rigid body and reaches 20 above and below `y`.
    slab.Add<BoxCollider2D>(Vec2(400, 40));
    return slab.Add<Listener>();
  }
};

TEST_F(PhysicsTest, BodiesFallAndArePushedInWorldUnits) {
  SceneObject& ball = Ball({0, 0});
  ball.Get<RigidBody2D>()->AddForce({20000, 0});
  game().Advance(1);
  // Half of 9.81 * 60 is about 294 after one second; the 10 allows for the fall being worked out
  // in steps.
  EXPECT_NEAR(ball.Position().y, -9.81f * 60 / 2, 10);
  EXPECT_NEAR(ball.Get<RigidBody2D>()->velocity.x, 400, 1);
}

TEST_F(PhysicsTest, ABallPassesTriggersAndOtherLayersAndRestsOnAFloorThatMoves) {
  // Balls on layer 30 pass through slabs on layer 31, so the ghost hears nothing.
  Physics2D::SetLayersMeet(30, 31, false);
  SceneObject& ball = Ball({0, 0});
  ball.layer = 30;
  Listener& zone = Slab(-60);
  zone.object().Get<Collider2D>()->is_trigger = true;
  Listener& ghost = Slab(-120);
  ghost.object().layer = 31;
  Listener& floor = Slab(-220);

  game().Advance(2);
  EXPECT_THAT(zone.heard, ElementsAre("entered ball"));
  EXPECT_TRUE(ghost.heard.empty());
  EXPECT_THAT(floor.heard, ElementsAre("hit ball"));
  EXPECT_GT(floor.stays, 10);
  // The normal points from the listener to the other body: up for a ball on the floor, and down
  // for the wall that is hit from below further on.
  EXPECT_NEAR(floor.normal.y, 1, 1e-3f);
  // The floor's top is at -200 and the ball's radius is 20. After the floor sinks by 100 and the
  // ball doubles in size, it rests at -300 + 40 = -260.
  EXPECT_NEAR(ball.Position().y, -180, 1);

  floor.object().Translate({0, -100, 0});
  ball.SetLocalScale(2);
  game().Advance(2);
  EXPECT_NEAR(ball.Position().y, -260, 1);
}

TEST_F(PhysicsTest, AContactHandlerMayTakeAnythingAway) {
  const Ref<SceneObject> ball = Ball({0, 0});
  Listener& floor = Slab(-100);
  // Takes away both sides of the contact while it is being reported, so the physics step must not
  // use either of them afterwards.
  floor.react = [](const Contact& contact) {
    SceneObject& other = contact.other.owner();
    other.SetActive(false);
    other.Destroy();
    contact.own.Remove();
  };
  game().Advance(2);
  EXPECT_FALSE(ball);
  EXPECT_EQ(floor.heard.size(), 1u);
  EXPECT_TRUE(Physics2D::OverlapCircle({0, -100}, 500).empty());
}

TEST_F(PhysicsTest, AShotMovedByItsTransformMeetsAWall) {
  struct Flight : Component {
    // Moves the object by 22 a step without giving the body any velocity. The wall is 40 thick, so
    // no step can jump over it.
    void OnFixedStep() override { object().Translate({0, 22, 0}); }
  };
  SceneObject& shot = Ball({0, -200}, 0);
  shot.Get<RigidBody2D>()->mass = 0;
  shot.Add<Flight>();
  Listener& wall = Slab(100);
  game().AdvanceUntil([&] { return !wall.heard.empty(); }, 1);
  EXPECT_NEAR(wall.normal.y, -1, 1e-3f);
  // The circle covers 15 to 35 below the shot's centre and so reaches into its radius of 20 but
  // not up to the wall. Finding the shot shows that its collider moved along.
  EXPECT_THAT(Physics2D::OverlapCircle(Vec2(shot.Position()) - Vec2(0, 25), 10),
              ElementsAre(shot.Get<Collider2D>()));
}

TEST_F(PhysicsTest, JointsHoldUntilTheyOrTheirBodiesGo) {
  RigidBody2D& hook = NewObject("hook").Add<RigidBody2D>();
  hook.kinematic = true;
  SceneObject& link = Ball({0, -50});
  auto& hinge = link.Add<HingeJoint2D>();
  // In the link's own space this point lies on the hook, so the link hangs 50 below it.
  hinge.anchor = {0, 50};
  hinge.connected_body = hook;
  SceneObject& weight = Ball({0, -100});
  auto& rope = weight.Add<DistanceJoint2D>();
  rope.connected_body = link.Get<RigidBody2D>();
  rope.max_length = 100;

  game().Advance(3);
  // The rope starts slack at 50 and lets the weight fall to its full length: -50 - 100 = -150.
  EXPECT_NEAR(weight.Position().y, -150, 2);
  rope.Remove();
  game().Advance(1);
  // A free fall of one second covers about 294, from -150 to about -444. The link, still on its
  // hinge, must not move.
  EXPECT_LT(weight.Position().y, -400);
  EXPECT_NEAR(link.Position().y, -50, 2);
  hook.object().Destroy();
  game().Advance(1);
  EXPECT_LT(link.Position().y, -250);
}

TEST_F(PhysicsTest, RaysHitTheNearestSolidOnTheirLayers) {
  SceneObject& box = NewObject("box", {0, 0, 10});
  box.Add<BoxCollider3D>(Vec3(6, 1, 1));
  // Turns the side of 6 along z, so the box begins at 10 - 3 = 7 instead of 9.5.
  box.SetLocalRotation(FromEuler({0, 90, 0}));
  box.layer = 20;
  SceneObject& ball = NewObject("ball", {0, 0, 4});
  ball.Add<SphereCollider3D>(1.f);
  ball.SetLocalScale(2);

  // A default ray starts at the origin and runs along z. The ball, doubled to radius 2, begins at
  // 4 - 2 = 2; at x = 2.1 the ray misses both solids.
  EXPECT_NEAR(Raycast({})->distance, 2, 1e-4f);
  EXPECT_NEAR(Raycast({}, 100, MaskOf(20))->point.z, 7, 1e-4f);
  EXPECT_FALSE(Raycast({}, 1.9f));
  EXPECT_FALSE(Raycast({.origin = {2.1f, 0, 0}}));
}

TEST_F(PhysicsTest, TheCameraSeesAndThePointerPressesSolids) {
  Launch({.screen = {1080, 2400}});
  Camera& camera = NewObject("camera", {0, 5, -5}).Add<Camera>();
  camera.projection = Camera::Projection::kPerspective;
  camera.near_plane = 0.1f;
  // Tilted 45 degrees down from (0, 5, -5), the camera looks at the origin, close to the pot.
  camera.object().SetLocalRotation(FromEuler({45, 0, 0}));
  SceneObject& pot = NewObject("pot", {1, 0, 0});
  pot.Add<SphereCollider3D>(0.3f);
  const Listener& listener = pot.Add<Listener>();
  game().Step();

  game().Tap(pot);
  // Slides off the pot before letting go: the exit comes first, and the release still reaches the
  // object that was pressed. The tap in the corner after it is heard by nobody.
  game().Swipe(GameDriver::ScreenPointOf(pot), {0, 0});
  game().Tap(Vec2(5));
  pot.Translate({5, 0, 0});
  game().Step();
  EXPECT_THAT(listener.heard,
              ElementsAre("visible", "press", "release", "press", "exit", "release", "invisible"));
}

TEST_F(PhysicsTest, TheDesignAreaIsWhollyInViewOnEveryScreen) {
  // The tighter direction sets the scale and the other shows more. For 900 by 2100 it is 900 / 480
  // = 1.875, which gives 2100 / 1.875 / 2 = 560 upward. For 1536 by 2048 it is 2048 / 800 = 2.56,
  // which gives 300 sideways.
  for (const auto& [screen, half_extent] :
       {std::pair(Vec2(480, 800), Vec2(240, 400)), std::pair(Vec2(900, 2100), Vec2(240, 560)),
        std::pair(Vec2(1536, 2048), Vec2(300, 400))}) {
    Launch({.screen = screen});
    const Camera& camera = NewObject("camera").Add<Camera>();
    EXPECT_LT(glm::distance(Vec2(camera.ScreenToWorld(screen)), half_extent), 0.01f);
  }
}

}  // namespace
}  // namespace orbly
