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
};

Navigation& Running() {
  return Engine::Get().Ensure<Navigation>();
}

/// How fast two agents that overlap edge apart, in units a second.
constexpr float kParting = 1.5f;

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

void NavMeshAgent::KeepApart(float seconds) {
  const Vec3 here = object().Position();
  Vec2 away{0};
  for (const NavMeshAgent* other : Running().agents) {
    if (other == this) continue;
    const Vec3 there = other->object().Position();
    const Vec2 apart{here.x - there.x, here.z - there.z};
    const float distance = glm::length(apart);
    const float overlap = radius + other->radius - distance;
    if (overlap <= 0) continue;
    // Two on one spot part along a way of their own, chosen by who came first.
    away += distance > 1e-4f ? apart / distance * overlap : Vec2(other < this ? 1 : -1, 0) * overlap;
  }
  if (away == Vec2(0)) return;
  const float step = std::min(glm::length(away), kParting * seconds);
  const Vec2 push = Normalized(away) * step;
  const NavSurface* surface = NavSurface::Current();
  const Vec3 wanted = here + Vec3(push.x, 0, push.y);
  const std::optional<Vec3> on_floor =
      surface && surface->mesh ? surface->mesh->NearestPoint(wanted, 0.1f) : std::nullopt;
  object().SetPosition(on_floor.value_or(here));
}

void NavMeshAgent::FollowWay(float seconds) {
  const Vec3 start = object().Position();
  Vec3 position = start;
  float step = speed * seconds;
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
