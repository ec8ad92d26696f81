/*
 * Checks walking in two ways: on a navigation mesh and with a CharacterController among box
 * colliders. The Navigation fixture builds one floor with a box in its middle and puts it in the
 * scene as the current surface, which Mesh() reads. Its tests look for paths on it directly, or
 * let agents and separately moved bodies walk and watch their positions frame by frame. IsClearOf
 * is their common measure of distance from the box. The Bodies fixture has its own floor, a turned
 * crate and a low step, and needs no navigation mesh.
 */
#include "platform/nav/nav_mesh.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_3d.h"
#include "platform/scene/time.h"
#include "support/game_test.h"

namespace orbly {
namespace {

// The mesh is built for walkers of this radius, so their centres stay this far from the floor's
// edges and from the box.
constexpr float kRadius = 0.3f;
/// Recast draws the floor's edges in cells of 0.05, and simplifies them by a little more than a cell.
/// A floor of 8 by 4 with a box of 2 by 2 in its middle.
const NavMesh::Floor kFloor{{-4, -2}, {4, 2}, 0};
const NavObstacle kBox{{0, 0.5f, 0}, {2, 1, 2}, 0};

bool IsClearOf(Vec3 point, const NavObstacle& box, float margin) {
  return std::abs(point.x - box.centre.x) >= box.size.x / 2 + margin - 0.1f ||
         std::abs(point.z - box.centre.z) >= box.size.z / 2 + margin - 0.1f;
}

class Navigation : public GameTest {
 protected:
  Navigation() {
    const NavObstacle obstacles[] = {kBox};
    NewObject("Surface").Add<NavSurface>(NavMesh::Build(kFloor, obstacles, kRadius));
  }
  static const NavMesh& Mesh() { return *NavSurface::Current()->mesh; }
};

TEST_F(Navigation, AWayGoesRoundAnObstacleAndEndsAtTheGoal) {
  const std::vector<Vec3> way = Mesh().FindPath({-3, 0, 0}, {3, 0, 0.1f});
  ASSERT_GE(way.size(), 2u) << "the box is in the way";
  EXPECT_LT(glm::distance(way.back(), Vec3(3, 0, 0.1f)), 0.05f);
  Vec3 from{-3, 0, 0};
  for (const Vec3& corner : way) {
    // Checks points along each leg, since both ends may be clear while the line between them cuts
    // through the box.
    for (float share = 0; share <= 1; share += 0.05f) {
      EXPECT_TRUE(IsClearOf(glm::mix(from, corner, share), kBox, kRadius)) << glm::mix(from, corner, share).x;
    }
    from = corner;
  }
}

TEST_F(Navigation, AGoalOnTheObstacleOrOffTheFloorEndsTheWayAtTheNearestReachablePoint) {
  // The first goal is inside the box, the second 5 beyond the floor's edge at x = 4.
  for (const Vec3 goal : {Vec3(0.2f, 0, 0.1f), Vec3(9, 0, 0)}) {
    const std::vector<Vec3> way = Mesh().FindPath({-3, 0, 1.5f}, goal);
    ASSERT_FALSE(way.empty());
    EXPECT_TRUE(IsClearOf(way.back(), kBox, kRadius));
    EXPECT_LE(way.back().x, kFloor.max.x - kRadius + 0.1f);
  }
  // The nearest floor a walker can stand on is about 1 + 0.3 = 1.3 away.
  EXPECT_FALSE(Mesh().NearestPoint({0, 0, 0}, 0.5f))
      << "the middle of the box is more than 0.5 from the floor";
}

TEST_F(Navigation, AnAgentWalksItsWayAtItsSpeedFacingAheadAndStopsAtItsEnd) {
  SceneObject& walker = NewObject("Walker", {-3, 0, -1.5f});
  auto& agent = walker.Add<NavMeshAgent>();
  agent.speed = 2;
  game().Step();
  ASSERT_TRUE(agent.SetDestination({3, 0, -1.5f}));
  game().Advance(1);
  // One second at speed 2 leads from -3 to -1. At z = -1.5 the way passes the box, which keeps
  // walkers out only to -1.3, and so runs straight.
  EXPECT_NEAR(walker.Position().x, -1, 0.1f);
  EXPECT_NEAR(ToEuler(walker.Rotation()).y, 90, 1);
  // Stopping keeps the path: after isStopped is cleared, the agent goes on without a new
  // destination.
  agent.isStopped = true;
  game().Advance(1);
  EXPECT_NEAR(walker.Position().x, -1, 0.1f);
  agent.isStopped = false;
  game().Advance(3);
  EXPECT_FALSE(agent.HasPath());
  EXPECT_LT(glm::distance(walker.Position(), Vec3(3, 0, -1.5f)), 0.05f);
}

TEST_F(Navigation, AgentsThatStandOnOneSpotEdgeApartButStayOnTheFloor) {
  std::vector<SceneObject*> crowd;
  for (int i = 0; i < 4; ++i) {
    // The spot is 0.1 from the corner of the walkable floor at (3.7, 1.7), so the agents can
    // spread only inward. Two radii make 0.5, of which 0.4 is demanded.
    crowd.push_back(&NewObject("Walker", {3.6f, 0, 1.6f}));
    crowd.back()->Add<NavMeshAgent>().radius = 0.25f;
  }
  game().Advance(2);
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    const Vec3 place = crowd[i]->Position();
    EXPECT_LE(place.x, kFloor.max.x - kRadius + 0.1f);
    EXPECT_LE(place.z, kFloor.max.y - kRadius + 0.1f);
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(place, crowd[j]->Position()), 0.4f) << i << j;
  }
}

/// Walks a body straight at `goal` by other means, steered round the agents and the other bodies.
class BodyWalk final : public Component {
 public:
  Vec3 goal{0};
  void OnUpdate() override {
    // StepToward only works out the step and leaves the moving to this component. The object needs
    // a NavMeshObstacle, which the test adds first.
    const Vec3 step = object().Get<NavMeshObstacle>()->StepToward(goal, 1, Time::Delta());
    object().SetPosition(object().Position() + step);
  }
};

TEST_F(Navigation, AgentsAndBodiesOnTheirWayStepRoundEachOtherAndThoseStandingInIt) {
  // Equal `from` and `to` mean a walker that stands: it gets neither a destination nor a BodyWalk.
  struct Walk {
    Vec3 from, to;
    bool body = false;  ///< Moved by other means: an obstacle, not an agent.
  };
  // Head on, overtaking, and past one that stands on the way; all left of the box, where there is room.
  const Vec3 south{-2.5f, 0, -1.6f}, north{-2.5f, 0, 1.6f}, middle{-2.5f, 0, 0};
  // The walks run along x = -2.5, the middle of the lane between -3.7 and -1.3. Each case has
  // exactly two walkers, as the distance check below relies on.
  const std::pair<const char*, std::vector<Walk>> cases[] = {
      {"head on", {{south, north}, {north, south}}},
      {"overtaking", {{south, north}, {south + Vec3(0, 0, 1), Vec3(-2.5f, 0, 0.9f)}}},
      {"past one standing", {{south, north}, {middle, middle}}},
      {"past a body", {{south, north}, {middle, middle, true}}},
      {"head on with a walking body", {{south, north}, {north, south, true}}},
      {"a body past a body", {{south, north, true}, {middle, middle, true}}},
  };
  for (const auto& [name, walks] : cases) {
    SCOPED_TRACE(name);
    std::vector<SceneObject*> walkers;
    for (const Walk& walk : walks) {
      SceneObject& walker = NewObject("Walker", walk.from);
      walkers.push_back(&walker);
      if (walk.body) {
        walker.Add<NavMeshObstacle>();
        if (walk.from != walk.to) walker.Add<BodyWalk>().goal = walk.to;
      } else {
        // The first agent is twice as fast. In the overtaking case it starts 1 behind and gains
        // 0.6 a second, so it draws level after about 1.7 seconds, while both are still walking.
        walker.Add<NavMeshAgent>().speed = walkers.size() == 1 ? 1.2f : 0.6f;
      }
    }
    game().Step();
    const auto agent = [&](std::size_t i) { return walkers[i]->Get<NavMeshAgent>(); };
    for (std::size_t i = 0; i < walks.size(); ++i) {
      if (walks[i].from != walks[i].to && !walks[i].body) {
        ASSERT_TRUE(agent(i)->SetDestination(walks[i].to));
      }
    }
    float closest = 10;
    // Ten seconds suffice for the slowest walk, 3.2 at speed 0.6, which takes about 5.3 seconds
    // plus detours.
    for (int frame = 0; frame < 60 * 10; ++frame) {
      game().Step();
      // Keeps the smallest distance of all frames, as the walkers are apart again by the end even
      // if they passed through each other.
      closest = std::min(closest, glm::distance(walkers[0]->Position(), walkers[1]->Position()));
      for (const SceneObject* walker : walkers) ASSERT_TRUE(IsClearOf(walker->Position(), kBox, kRadius));
    }
    EXPECT_GT(closest, 1.5f * kRadius) << "they do not walk through each other";
    for (std::size_t i = 0; i < walks.size(); ++i) {
      if (walks[i].from == walks[i].to) continue;
      if (!walks[i].body) {
        EXPECT_FALSE(agent(i)->HasPath()) << i;
      }
      EXPECT_LT(glm::distance(walkers[i]->Position(), walks[i].to), 0.05f) << i;
    }
    // Clears the floor, or these walkers would stand in the way of the next case.
    for (SceneObject* walker : walkers) walker->Destroy();
  }
}

TEST_F(Navigation, AnAgentPlacedInsideAnObstacleStandsBesideIt) {
  SceneObject& walker = NewObject("Walker", {0.3f, 0, 0.2f});
  walker.Add<NavMeshAgent>();
  // No destination is set; the first frame alone has to bring the agent out of the box.
  game().Step();
  EXPECT_TRUE(IsClearOf(walker.Position(), kBox, kRadius));
}

class Bodies : public GameTest {
 protected:
  Bodies() {
    // The centre is half the thickness below 0, so the top of the floor is at y = 0.
    NewObject("Floor", {0, -0.1f, 0}).Add<BoxCollider3D>(Vec3(10, 0.2f, 10));
    SceneObject& crate = NewObject("Crate", {2, 0, 0});
    crate.SetLocalRotation(FromEuler({0, 30, 0}));
    crate.Add<BoxCollider3D>(Vec3(1, 1, 1), Vec3(0, 0.5f, 0));
    NewObject("Step", {-2, 0, 0}).Add<BoxCollider3D>(Vec3(1, 0.1f, 1), Vec3(0, 0.05f, 0));
    body.radius = 0.25f;
  }
  CharacterController& body = NewObject("Body", {0, 1, 0}).Add<CharacterController>();
};

TEST_F(Bodies, AFallOfAnyLengthLandsOnTheFloor) {
  body.Move({0, -0.5f, 0});
  EXPECT_FALSE(body.isGrounded());
  // The fall goes far deeper than the 0.2 of the floor in a single move, so checking only the end
  // position would miss it.
  body.Move({0, -50, 0});
  EXPECT_TRUE(body.isGrounded());
  EXPECT_FLOAT_EQ(body.object().Position().y, 0);
}

TEST_F(Bodies, ATurnedBoxIsWalkedRoundAndALowOneSteppedOnto) {
  body.Move({0, -1, 0});
  const SceneObject& crate = *FindObject("Crate");
  for (int step = 0; step < 200; ++step) {
    // The slight downward part keeps the body on the ground while it walks.
    body.Move({0.02f, -0.01f, 0.003f});
    const Vec3 inside = crate.ToLocal(body.object().Position());
    // Measured in the crate's own turned axes, where its sides are 0.5 from the middle. At a
    // corner the round body may touch diagonally, with only about 0.707 of its radius along each
    // axis, hence the factor of 0.7.
    ASSERT_GT(std::max(std::abs(inside.x), std::abs(inside.z)), 0.5f + body.radius * 0.7f) << step;
  }
  EXPECT_GT(body.object().Position().x, 2.5f) << "it slid along the crate and past it";
  // The step asked for is about 0.0202 long sideways; sliding must not make it longer.
  EXPECT_LT(body.LastSidewaysStep(), 0.021f);

  body.object().SetPosition({-1, 0, 0});
  // Forty moves lead from -1 to -1.8, past the step's edge at -1.5 and onto its top at 0.1.
  for (int step = 0; step < 40; ++step) body.Move({-0.02f, -0.01f, 0});
  EXPECT_TRUE(body.isGrounded());
  EXPECT_FLOAT_EQ(body.object().Position().y, 0.1f);
}

}  // namespace
}  // namespace orbly
