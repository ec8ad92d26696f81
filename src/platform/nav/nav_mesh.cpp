#include "platform/nav/nav_mesh.h"

#include "platform/engine.h"
#include "platform/scene/time.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace orbly {
namespace {

// The grid that the floor is measured in. Finer cells hug the furniture more closely and cost more to build.
constexpr float kCell = 0.05f;
constexpr float kAgentHeight = 1.2f;
constexpr float kAgentClimb = 0.1f;
constexpr int kVerticesPerPolygon = 6;
constexpr int kLongestPath = 256;
constexpr int kMostCorners = 64;
constexpr unsigned short kWalkable = 1;

template <class T, void (*Free)(T*)>
struct Freed {
  void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

int Cells(float length) {
  return static_cast<int>(std::ceil(length / kCell));
}

/// The corners of an obstacle's ground plan, as Recast wants them: x, y, z in turn.
std::array<float, 12> GroundPlan(const NavObstacle& obstacle) {
  const float turn = Radians(obstacle.yaw_degrees);
  const Vec2 across{std::cos(turn), -std::sin(turn)};
  const Vec2 along{std::sin(turn), std::cos(turn)};
  const Vec2 half{obstacle.size.x / 2, obstacle.size.z / 2};
  std::array<float, 12> plan{};
  constexpr std::array<Vec2, 4> kSigns{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  for (std::size_t i = 0; i < kSigns.size(); ++i) {
    const Vec2 corner = Vec2(obstacle.centre.x, obstacle.centre.z) + across * (kSigns[i].x * half.x) +
                        along * (kSigns[i].y * half.y);
    plan[i * 3] = corner.x;
    plan[i * 3 + 1] = obstacle.centre.y;
    plan[i * 3 + 2] = corner.y;
  }
  return plan;
}

/// What is running of the navigation, in the order it began to run.
struct Navigation final : System {
  std::vector<NavSurface*> surfaces;
  std::vector<NavMeshAgent*> agents;
  std::vector<NavMeshObstacle*> obstacles;
};

Navigation& Running() {
  return Engine::Get().Ensure<Navigation>();
}

/// How fast two agents that overlap edge apart, in units a second.
constexpr float kParting = 1.5f;
/// How far ahead, in seconds of its own speed, an agent on its way looks for others to step round.
constexpr float kLookAhead = 0.6f;

/// A step round others that brings an agent less than this share of its stride nearer is held up...
constexpr float kHeldUpShare = 0.25f;
/// ...and one held up this long ends its way where it stands.
constexpr float kGiveUpSeconds = 1;

/// `v` turned a quarter to the right, seen from above.
Vec2 RightOf(Vec2 v) {
  return {-v.y, v.x};
}

Vec2 AlongFloor(Vec3 v) {
  return {v.x, v.z};
}

/// Calls `visit(position, radius, velocity along the floor, which way to part from one on the same spot)`
/// for every agent and every obstacle but `self`.
template <class Visit>
void ForEachOther(const Component* self, Visit visit) {
  // Two on one spot part along a way of their own, chosen by who came first.
  const auto way_apart = [self](const Component* other) { return std::less<>{}(other, self) ? 1.f : -1.f; };
  for (const NavMeshAgent* other : Running().agents) {
    if (other != self)
      visit(other->object().Position(), other->radius, AlongFloor(other->velocity()), way_apart(other));
  }
  for (const NavMeshObstacle* other : Running().obstacles) {
    if (other != self)
      visit(other->object().Position(), other->radius, AlongFloor(other->velocity()), way_apart(other));
  }
}

/// The sum of how far, and which way, `self`, of `radius` at `here`, overlaps the others.
Vec2 Overlap(const Component* self, Vec3 here, float radius) {
  Vec2 away{0};
  ForEachOther(self, [&](Vec3 there, float its_radius, Vec2 /*its_velocity*/, float way_apart) {
    const Vec2 apart = AlongFloor(here - there);
    const float distance = glm::length(apart);
    const float overlap = radius + its_radius - distance;
    if (overlap <= 0) return;
    away += distance > 1e-4f ? apart / distance * overlap : Vec2(way_apart, 0) * overlap;
  });
  return away;
}

/// The step that takes `self` out of the others it overlaps at `here`, at no more than the parting speed.
Vec2 Parting(const Component* self, Vec3 here, float radius, float seconds) {
  const Vec2 overlap = Overlap(self, here, radius);
  return overlap == Vec2(0) ? overlap
                            : Normalized(overlap) * std::min(glm::length(overlap), kParting * seconds);
}

/// Which way, and how urgently, `self`, of `radius` at `here` and going at `speed`, turns aside from
/// `heading` to pass the others ahead.
Vec2 Sidestep(const Component* self, Vec3 here, float radius, float speed, Vec2 heading) {
  const float look = speed * kLookAhead;
  Vec2 aside{0};
  ForEachOther(self, [&](Vec3 there, float its_radius, Vec2 its_velocity, float /*way_apart*/) {
    const Vec2 ahead = AlongFloor(there - here);
    const float along = glm::dot(ahead, heading);
    const float clearance = radius + its_radius;
    if (along <= 0 || along > clearance + look) return;
    // One that walks on ahead at least as fast is no one to pass.
    if (glm::dot(its_velocity, heading) >= speed) return;
    // How far the other stands to the right of the line walked; it passes clear beyond `clearance`.
    const float right = glm::dot(ahead, RightOf(heading));
    if (std::abs(right) >= clearance) return;
    // Step to the side it is not on, and to the right for one dead ahead, so that two who meet head on pass.
    const float side = right > 0.05f * clearance ? -1.f : 1.f;
    const float nearness = 1 - std::max(along - clearance, 0.f) / look;
    aside += RightOf(heading) * side * (1 - std::abs(right) / clearance) * nearness;
  });
  return aside;
}

}  // namespace

struct NavMesh::Detour {
  dtNavMesh* mesh = dtAllocNavMesh();
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  dtQueryFilter filter;
  /// Recast measures heights in whole cells; the floor is flat, so every point found is put back on it.
  float floor_height = 0;

  Detour() { filter.setIncludeFlags(kWalkable); }
  ~Detour() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
  Detour(const Detour&) = delete;
  Detour& operator=(const Detour&) = delete;

  dtPolyRef Nearest(Vec3 point, Vec3 reach, Vec3& on_mesh) const {
    dtPolyRef polygon = 0;
    query->findNearestPoly(&point.x, &reach.x, &filter, &polygon, &on_mesh.x);
    on_mesh.y = floor_height;
    return polygon;
  }
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour) : detour_(std::move(detour)) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const Floor& floor, std::span<const NavObstacle> obstacles,
                                        float agent_radius) {
  rcContext context(false);
  rcConfig config{};
  config.cs = kCell;
  config.ch = kCell;
  config.walkableSlopeAngle = 45;
  config.walkableHeight = Cells(kAgentHeight);
  config.walkableClimb = static_cast<int>(kAgentClimb / kCell);
  config.walkableRadius = Cells(agent_radius);
  config.maxEdgeLen = Cells(4);
  config.maxSimplificationError = 1.3f;
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = kVerticesPerPolygon;
  config.detailSampleDist = kCell * 6;
  config.detailSampleMaxError = kCell;
  const Vec3 low{floor.min.x, floor.height - 1, floor.min.y};
  const Vec3 high{floor.max.x, floor.height + 2, floor.max.y};
  rcVcopy(config.bmin, &low.x);
  rcVcopy(config.bmax, &high.x);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  Heightfield field(rcAllocHeightfield());
  if (!rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, config.cs,
                           config.ch)) {
    return nullptr;
  }
  const float y = floor.height;
  const std::array<float, 12> corners{floor.min.x, y, floor.min.y, floor.min.x, y, floor.max.y,
                                      floor.max.x, y, floor.max.y, floor.max.x, y, floor.min.y};
  const std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};
  std::array<unsigned char, 2> areas{RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  if (!rcRasterizeTriangles(&context, corners.data(), 4, triangles.data(), areas.data(), 2, *field)) {
    return nullptr;
  }

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact)) {
    return nullptr;
  }
  for (const NavObstacle& obstacle : obstacles) {
    const std::array<float, 12> plan = GroundPlan(obstacle);
    const float half_height = obstacle.size.y / 2;
    rcMarkConvexPolyArea(&context, plan.data(), 4, obstacle.centre.y - half_height,
                         obstacle.centre.y + half_height, RC_NULL_AREA, *compact);
  }
  // Shrinking the floor by the agent's radius keeps its body, not just its centre, off the furniture.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
      !rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
    return nullptr;
  }
  ContourSet contours(rcAllocContourSet());
  PolyMesh polygons(rcAllocPolyMesh());
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
      !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                             config.detailSampleMaxError, *detail) ||
      polygons->npolys == 0) {
    return nullptr;
  }
  // Detour passes over polygons whose flags are all clear.
  for (int i = 0; i < polygons->npolys; ++i) {
    polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkable : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = kAgentHeight;
  params.walkableRadius = agent_radius;
  params.walkableClimb = kAgentClimb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;

  auto detour = std::make_unique<Detour>();
  detour->floor_height = floor.height;
  if (dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return nullptr;
  }
  if (dtStatusFailed(detour->query->init(detour->mesh, 2048))) return nullptr;
  return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour)));
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float reach) const {
  Vec3 on_mesh{0};
  if (!detour_->Nearest(point, {reach, 2, reach}, on_mesh)) return std::nullopt;
  return on_mesh;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
  constexpr float kFarReach = 50;
  Vec3 start{0}, end{0};
  const dtPolyRef first = detour_->Nearest(from, {2, 2, 2}, start);
  const dtPolyRef last = detour_->Nearest(to, {kFarReach, 4, kFarReach}, end);
  if (!first || !last) return {};

  std::array<dtPolyRef, kLongestPath> polygons{};
  int polygon_count = 0;
  detour_->query->findPath(first, last, &start.x, &end.x, &detour_->filter, polygons.data(), &polygon_count,
                           kLongestPath);
  if (polygon_count == 0) return {};
  // A way that stops short ends at the point of its last polygon nearest to the goal.
  if (polygons[polygon_count - 1] != last) {
    detour_->query->closestPointOnPoly(polygons[polygon_count - 1], &end.x, &end.x, nullptr);
  }
  std::array<Vec3, kMostCorners> corners{};
  int corner_count = 0;
  detour_->query->findStraightPath(&start.x, &end.x, polygons.data(), polygon_count, &corners[0].x, nullptr,
                                   nullptr, &corner_count, kMostCorners);
  for (int i = 0; i < corner_count; ++i) corners[static_cast<std::size_t>(i)].y = detour_->floor_height;
  // The first corner is the start itself.
  return {corners.begin() + std::min(corner_count, 1), corners.begin() + corner_count};
}

NavSurface* NavSurface::Current() {
  const std::vector<NavSurface*>& running = Running().surfaces;
  return running.empty() ? nullptr : running.front();
}

void NavSurface::OnEnable() {
  Running().surfaces.push_back(this);
}

void NavSurface::OnDisable() {
  std::erase(Running().surfaces, this);
}

bool NavMeshAgent::SetDestination(Vec3 target) {
  destination_ = target;
  const NavSurface* surface = NavSurface::Current();
  held_up_ = 0;
  corners_ =
      surface && surface->mesh ? surface->mesh->FindPath(object().Position(), target) : std::vector<Vec3>{};
  return !corners_.empty();
}

void NavMeshAgent::Warp(Vec3 position) {
  corners_.clear();
  const NavSurface* surface = NavSurface::Current();
  const std::optional<Vec3> on_floor =
      surface && surface->mesh ? surface->mesh->NearestPoint(position) : std::nullopt;
  object().SetPosition(on_floor.value_or(position));
}

void NavMeshObstacle::OnEnable() {
  Running().obstacles.push_back(this);
  last_position_ = object().Position();
  velocity_ = Vec3(0);
}

void NavMeshObstacle::OnUpdate() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  const Vec3 here = object().Position();
  velocity_ = (here - last_position_) / seconds;
  last_position_ = here;
}

Vec3 NavMeshObstacle::StepToward(Vec3 goal, float speed, float seconds) const {
  const Vec3 here = object().Position();
  const Vec2 toward{goal.x - here.x, goal.z - here.z};
  const float distance = glm::length(toward);
  const float stride = std::min(speed * seconds, distance);
  Vec2 step{0};
  if (distance > 1e-4f) {
    const Vec2 heading = toward / distance;
    const Vec2 aside = Sidestep(this, here, radius, speed, heading);
    // The last step goes straight to the goal, as an agent's does to the end of its way.
    step = (aside == Vec2(0) || distance <= speed * seconds ? heading : Normalized(heading + aside)) * stride;
  }
  // Nothing of the step goes further into those it touches; the rest of it slides along them.
  ForEachOther(this, [&](Vec3 there, float its_radius, Vec2 /*its_velocity*/, float /*way_apart*/) {
    const Vec2 apart = AlongFloor(here - there);
    const float gap = glm::length(apart);
    if (gap >= radius + its_radius || gap < 1e-4f) return;
    step -= apart / gap * std::min(glm::dot(step, apart / gap), 0.f);
  });
  step += Parting(this, here, radius, seconds);
  return {step.x, 0, step.y};
}

void NavMeshObstacle::OnDisable() {
  std::erase(Running().obstacles, this);
}

void NavMeshAgent::OnEnable() {
  Running().agents.push_back(this);
}

void NavMeshAgent::OnDisable() {
  std::erase(Running().agents, this);
}

void NavMeshAgent::OnStart() {
  Warp(object().Position());
}

void NavMeshAgent::OnUpdate() {
  velocity_ = Vec3(0);
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  if (!isStopped && !corners_.empty()) {
    FollowWay(seconds);
  } else {
    KeepApart(seconds);
  }
}

std::optional<Vec3> NavMeshAgent::OnFloor(Vec3 wanted) {
  const NavSurface* surface = NavSurface::Current();
  return surface && surface->mesh ? surface->mesh->NearestPoint(wanted, 0.1f) : std::nullopt;
}

void NavMeshAgent::KeepApart(float seconds) {
  const Vec3 here = object().Position();
  const Vec2 push = Parting(this, here, radius, seconds);
  if (push == Vec2(0)) return;
  object().SetPosition(OnFloor(here + Vec3(push.x, 0, push.y)).value_or(here));
}

void NavMeshAgent::FollowWay(float seconds) {
  const Vec3 start = object().Position();
  Vec3 position = start;
  float step = speed * seconds;
  const Vec2 toward{corners_.front().x - start.x, corners_.front().z - start.z};
  const Vec2 aside =
      glm::length(toward) > 1e-4f ? Sidestep(this, start, radius, speed, Normalized(toward)) : Vec2(0);
  if (aside != Vec2(0)) {
    // Round another agent: bend the step aside, keep out of whoever it still touches, and stay on the floor.
    Vec2 heading = Normalized(Normalized(toward) + aside);
    if (glm::length(toward) <= step) heading = Normalized(toward);
    const Vec2 moved = heading * std::min(step, glm::length(toward)) + Parting(this, start, radius, seconds);
    position = OnFloor(start + Vec3(moved.x, 0, moved.y)).value_or(start);
    const float gained = glm::length(toward) - glm::distance(position, corners_.front());
    held_up_ = gained < kHeldUpShare * step ? held_up_ + seconds : 0;
    stepped_aside_ = true;
    if (glm::distance(position, corners_.front()) < 0.5f * radius) corners_.erase(corners_.begin());
    // Hemmed in, by a crowd or by one that stands where it is going: the way ends here.
    if (held_up_ > kGiveUpSeconds) corners_.clear();
  } else {
    held_up_ = 0;
    if (std::exchange(stepped_aside_, false) && !SetDestination(destination_)) return;
    while (step > 0 && !corners_.empty()) {
      const float to_corner = glm::distance(position, corners_.front());
      if (to_corner > step) {
        position = MoveTowards(position, corners_.front(), step);
        break;
      }
      position = corners_.front();
      step -= to_corner;
      corners_.erase(corners_.begin());
    }
  }
  object().SetPosition(position);
  velocity_ = (position - start) / seconds;

  const Vec2 heading{velocity_.x, velocity_.z};
  if (glm::length(heading) < 1e-4f) return;
  const float wanted = Degrees(std::atan2(heading.x, heading.y));
  const float now = ToEuler(object().Rotation()).y;
  const float turn = std::remainder(wanted - now, 360.f);
  const float most = angular_speed * seconds;
  object().SetRotation(FromEuler({0, now + std::clamp(turn, -most, most), 0}));
}

}  // namespace orbly
