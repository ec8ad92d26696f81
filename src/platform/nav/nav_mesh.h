#pragma once

#include "platform/scene/scene_object.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace orbly {

/// Something that stands on the floor and that agents walk round: a box turned about the vertical.
struct NavObstacle {
  Vec3 centre{0};
  Vec3 size{1};
  float yaw_degrees = 0;
};

/// A level floor with the ground plans of obstacles cut out of it, kept `agent_radius` clear of every edge.
class NavMesh {
 public:
  struct Floor {
    Vec2 min{-1};  ///< x and z.
    Vec2 max{1};
    float height = 0;
  };

  /// Null when no floor is left to walk on.
  static std::unique_ptr<NavMesh> Build(const Floor& floor, std::span<const NavObstacle> obstacles,
                                        float agent_radius);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// The corners of the shortest way from `from` to `to`, ending at the reachable point nearest to `to`;
  /// empty when `from` is nowhere near the floor.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
  /// The walkable point nearest to `point`, looking no further than `reach` sideways.
  std::optional<Vec3> NearestPoint(Vec3 point, float reach = 2) const;

 private:
  struct Detour;
  explicit NavMesh(std::unique_ptr<Detour> detour);

  std::unique_ptr<Detour> detour_;
};

/// Puts a navigation mesh into the scene, for the agents in it.
class NavSurface final : public Component {
 public:
  explicit NavSurface(std::unique_ptr<NavMesh> built) : mesh(std::move(built)) {}

  std::unique_ptr<NavMesh> mesh;

  /// The running surface that was enabled first, or null.
  static NavSurface* Current();

  void OnEnable() override;
  void OnDisable() override;
};

/// A body that gets about by other means, which the agents keep clear of as of one of them. Whatever moves it
/// can have its steps steered round the agents and the other bodies, as an agent steers its own.
class NavMeshObstacle final : public Component {
 public:
  float radius = 0.3f;

  /// The step toward `goal` that the body takes in `seconds` at `speed`: straight at it without overshooting,
  /// bent aside round those ahead, and out of any that it touches. Along the floor only.
  Vec3 StepToward(Vec3 goal, float speed, float seconds) const;
  /// The velocity of the last frame.
  Vec3 velocity() const { return velocity_; }

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Vec3 last_position_{0};
  Vec3 velocity_{0};
};

/// Walks its object over the scene's NavSurface, turning to face the way it goes. One that stands still edges
/// away from any agent or obstacle that comes closer than their radii allow; one on its way steps round those
/// ahead of it, and ends its way where it stands when they hem it in.
class NavMeshAgent final : public Component {
 public:
  float speed = 1;            ///< Units a second.
  float angular_speed = 540;  ///< Degrees a second.
  float radius = 0.3f;
  /// Stopped, it keeps its way but does not move along it.
  bool isStopped = false;

  /// Finds a way to `target`, or to the reachable point nearest to it; false when there is none.
  bool SetDestination(Vec3 target);
  void ResetPath() { corners_.clear(); }
  /// The point that was asked for.
  Vec3 destination() const { return destination_; }
  /// It has a way, and is not yet at its end.
  bool HasPath() const { return !corners_.empty(); }
  /// The velocity of the last frame.
  Vec3 velocity() const { return velocity_; }

  /// Puts the agent on the floor at once, at the walkable point nearest to `position`.
  void Warp(Vec3 position);

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void FollowWay(float seconds);
  void KeepApart(float seconds);
  /// The walkable point nearest to `wanted`, when there is one close by.
  static std::optional<Vec3> OnFloor(Vec3 wanted);

  std::vector<Vec3> corners_;  ///< Still ahead, nearest first.
  Vec3 destination_{0};
  Vec3 velocity_{0};
  bool stepped_aside_ = false;  ///< Off its way, so it finds the way afresh once it is past.
  float held_up_ = 0;           ///< Seconds that others have kept it from getting on.
};

}  // namespace orbly
