/*
 * Tests the land of the chapter maps in two ways. Some tests read the shape data alone (route,
 * ground height, props) in the land's own coordinates. The others open each map on three screen
 * sizes through OnEveryMap, move the MapView object from level to level and project points through
 * the main camera. For those, OnEveryMap first carries the props into world space, so that they
 * can be compared with the positions of scene objects. A small convex hull and a point-in-polygon
 * test decide whether one thing covers another on the screen.
 */
#include <fmt/core.h>

#include <functional>

#include "content/maps/landscape.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "screens/map/camera_move.h"
#include "support/game_test.h"

namespace orbly {
namespace {

// Tests that look through the camera must go through OnEveryMap, which launches the game and opens
// the map; those that only read chapter data need neither.
class LandscapeTest : public GameTest {
 protected:
  /// Opens a map at `level` and waits for its view to stand there.
  void OpenAt(const Chapter& chapter, int level) {
    // Both globals are set before the scene opens, so that the map starts from this level.
    Commondata.button_is_first_loading = false;
    Commondata.level_number = level;
    game().Open(chapter.scene);
    // The view may not exist in the first frames, so the condition tests for null before it asks
    // whether the view is running.
    ASSERT_TRUE(game().AdvanceUntil(
        [] {
          const CameraMove* view = FindComponent<CameraMove>();
          return view && view->IsRunning();
        },
        1));
    game().Step();
  }

  using MapCheck =
      std::function<void(const Chapter& chapter, Vec2 screen, const std::vector<PropShape>& props)>;
  /// Runs `check` on every chapter's map, opened at its first level, on the narrowest phone, a 9:21 one and a
  /// 3:4 tablet, given the things that stand on the map's land where they stand in the world.
  void OnEveryMap(const MapCheck& check) {
    // Props depend only on the chapter, so they are built once and shared by the three screen
    // sizes.
    std::vector<std::vector<PropShape>> props_of;
    for (const Chapter& chapter : kChapters) props_of.push_back(PropsOf(chapter));
    for (const Vec2 screen : {Vec2(480, 800), Vec2(480, 1120), Vec2(600, 800)}) {
      Launch({.screen = screen});
      for (const Chapter& chapter : kChapters) {
        OpenAt(chapter, chapter.first_level);
        const Mat4& to_world = FindObject("Landscape")->Matrix();
        // A copy, because the loop below transforms it in place; working on the shared props would
        // apply the matrix again for each screen. The index relies on the chapters being numbered
        // from 1 in the order of kChapters.
        std::vector<PropShape> props = props_of[chapter.number - 1];
        for (PropShape& prop : props) {
          prop.box = prop.box.Transformed(to_world);
          for (Vec3& point : prop.points) point = Vec3(to_world * Vec4(point, 1));
        }
        check(chapter, screen, props);
      }
    }
  }

  /// The triangles of the land that the map's camera has in view.
  static int LandTrianglesInView() {
    // Counts a stretch of land in full as soon as its bounds touch the view, so the sum is what
    // gets submitted for drawing, not what ends up visible.
    const Mat4 view = Camera::Main()->ViewProjection();
    int triangles = 0;
    for (const SceneObject* stretch : FindObject("Landscape")->children()) {
      const auto* land = stretch->Get<MeshRenderer>();
      if (land && IsInView(view, land->WorldBounds())) triangles += land->mesh.Get().TriangleCount();
    }
    return triangles;
  }
};

// The map is opened once for each chapter and screen; after that, moving the view to each level's
// object is enough to get that level's picture.
TEST_F(LandscapeTest, EveryViewOfEveryMapKeepsToTheDrawBudget) {
  static constexpr int kBudget = 12000;
  OnEveryMap([](const Chapter& chapter, Vec2 screen, const std::vector<PropShape>&) {
    SceneObject& view = *FindObject("MapView");
    for (int level = chapter.first_level; level <= chapter.last_level; ++level) {
      SCOPED_TRACE(fmt::format("level {} on {}x{}", level, screen.x, screen.y));
      view.SetPosition(FindObject(std::to_string(level))->Position());
      EXPECT_LE(LandTrianglesInView(), kBudget);
    }
  });
}

// Needs no running game: the route and the ground height both come from the chapter, in land
// coordinates.
TEST_F(LandscapeTest, EveryLevelStandsOnLevelGroundClearOfTheWater) {
  for (const Chapter& chapter : kChapters) {
    const std::vector<Vec3> route = RouteOf(chapter);
    ASSERT_EQ(static_cast<int>(route.size()), chapter.LevelCount());
    for (const Vec3& point : route) {
      SCOPED_TRACE(fmt::format("chapter {} at z {}", chapter.number, point.z));
      EXPECT_EQ(point.y, 0) << "the path runs on the flat";
      for (const Vec2 around : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        // Samples the ground half a clearing away on four sides. The tolerance of 0.05 lets the
        // land undulate slightly, while the route point itself must be exactly 0.
        EXPECT_NEAR(GroundHeight(chapter, Vec2(point.x, point.z) + around * kLevelClearing * 0.5f), 0, 0.05f);
      }
    }
  }
}

TEST_F(LandscapeTest, NothingStandsOnThePath) {
  for (const Chapter& chapter : kChapters) {
    for (const PropShape& prop : PropsOf(chapter)) {
      for (const Vec3& point : prop.points) {
        // Each point is measured against the path's x at that point's own z, because the path
        // winds. Both sides are in land coordinates, since these props have not been transformed.
        ASSERT_GT(std::abs(point.x - PathX(point.z)), kPathHalfWidth) << fmt::format(
            "chapter {}: a thing stands on the path at ({}, {})", chapter.number, point.x, point.z);
      }
    }
  }
}

// From the levels that lead up to a landmark, where it stands ahead of the player, no side of the screen cuts
// it.
TEST_F(LandscapeTest, EveryLandmarkIsWhollyInViewFromTheLevelsThatLeadUpToIt) {
  // A distance along z in land units, not a number of levels.
  static constexpr float kLeadUp = 20;
  OnEveryMap([](const Chapter& chapter, Vec2 screen, const std::vector<PropShape>& props) {
    const Mat4& to_world = FindObject("Landscape")->Matrix();
    SceneObject& view = *FindObject("MapView");
    const std::vector<Vec3> landmarks = LandmarksOf(chapter);
    // At least one landmark for every ten full levels: a chapter of 25 would need two.
    ASSERT_GE(std::ssize(landmarks), chapter.LevelCount() / 10);
    for (const Vec3& spot : landmarks) {
      // The tallest thing that stands over the spot is the landmark.
      const Vec3 landmark(to_world * Vec4(spot, 1));
      // Points into `props`, which stays unchanged while the pointer is in use.
      const PropShape* shape = nullptr;
      for (const PropShape& prop : props) {
        const bool over = prop.box.min.x <= landmark.x && landmark.x <= prop.box.max.x &&
                          prop.box.min.z <= landmark.z && landmark.z <= prop.box.max.z;
        if (over && (!shape || prop.box.max.y > shape->box.max.y)) shape = &prop;
      }
      ASSERT_NE(shape, nullptr) << fmt::format("chapter {} at z {}", chapter.number, spot.z);
      for (int index = 0; index < chapter.LevelCount(); ++index) {
        const float level_z = static_cast<float>(index) * kLevelSpacing;
        // Compares in land coordinates, as spot.z is. A landmark at z 50 is checked from the
        // levels at z 30 to 50 and skipped for those past it.
        if (level_z > spot.z || level_z < spot.z - kLeadUp) continue;
        view.SetPosition(FindObject(std::to_string(chapter.first_level + index))->Position());
        for (const Vec3& point : shape->points) {
          // Only x is tested, so the top or bottom of the screen may cut the landmark.
          const float x = Camera::Main()->WorldToScreen(point).x;
          ASSERT_TRUE(x >= 0 && x <= screen.x)
              << fmt::format("on {}x{} at level {}, the side cuts the landmark at ({}, {})", screen.x,
                             screen.y, chapter.first_level + index, spot.x, spot.z);
        }
      }
    }
  });
}

/// The smallest convex polygon round `points`, anticlockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  // The passes below need the points in order of x, with ties settled by y.
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Positive when o, a, b turn anticlockwise, zero when they lie on a line: (0, 0), (1, 0), (1, 1)
  // gives 1.
  const auto turn = [](Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vec2> hull;
  // The first pass builds the lower chain from left to right, the second the upper chain back over
  // the reversed points. The corners of a unit square come out as (0, 0), (1, 0), (1, 1), (0, 1).
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (const Vec2 point : points) {
      // Drops points that would make a clockwise turn or lie on a straight edge. The bound of
      // start + 2 keeps the second pass from eating into the first chain.
      while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 0)
        hull.pop_back();
      hull.push_back(point);
    }
    // The last point of a pass is the first of the next, so it would otherwise appear twice. This
    // also means that `points` must not be empty.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

// True when the point lies on the left of each edge or on it, which requires the anticlockwise
// order of ConvexHull. A hull of fewer than three points has no area and holds nothing.
bool Inside(const std::vector<Vec2>& hull, Vec2 point) {
  for (std::size_t i = 0; i < hull.size(); ++i) {
    const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
    if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < 0) return false;
  }
  return hull.size() >= 3;
}

// From each level's view, the buttons just behind and ahead: no thing nearer the viewer than a button hides
// its number or its stars.
TEST_F(LandscapeTest, NothingHidesALevelsButton) {
  // Where the number and the three stars sit, from the button's point, in world units.
  const Vec3 kMarks[] = {{0, 0.55f, 0},         {-0.45f, 0.55f, 0}, {0.45f, 0.55f, 0},
                         {-0.62f, 0.8f, 0.55f}, {0, 0.95f, 0.75f},  {0.62f, 0.8f, 0.55f}};
  // Keeps the screen position and drops the depth, which is why nearness has to be settled by z in
  // the world.
  const auto seen = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); };
  OnEveryMap([&](const Chapter& chapter, Vec2 screen, const std::vector<PropShape>& props) {
    SceneObject& view = *FindObject("MapView");
    for (int level = chapter.first_level; level <= chapter.last_level; ++level) {
      view.SetPosition(FindObject(std::to_string(level))->Position());
      // Covers two levels behind to six ahead, cut to the chapter: from its first level, only that
      // one and the next six.
      for (int shown = std::max(level - 2, chapter.first_level);
           shown <= std::min(level + 6, chapter.last_level); ++shown) {
        const Vec3 at = FindObject(std::to_string(shown))->Position();
        // A smaller z is nearer the viewer. For a button at z 40, a thing counts if it starts
        // before 40 and reaches at least 30; what ends more than 10 units in front is passed over.
        for (const PropShape& prop : props) {
          // Only what stands nearer the viewer can hide it.
          if (prop.box.min.z >= at.z || prop.box.max.z < at.z - 10) continue;
          // The box first, which is quicker to see past than the thing's outline.
          Vec2 low(1e9f), high(-1e9f);
          // The three bits of `corner` pick the maximum or minimum on x, y and z: corner 5 takes
          // the maximum x, the minimum y and the maximum z.
          for (int corner = 0; corner < 8; ++corner) {
            const Vec2 point = seen({corner & 1 ? prop.box.max.x : prop.box.min.x,
                                     corner & 2 ? prop.box.max.y : prop.box.min.y,
                                     corner & 4 ? prop.box.max.z : prop.box.min.z});
            low = glm::min(low, point);
            high = glm::max(high, point);
          }
          std::vector<Vec2> marks;
          for (const Vec3 mark : kMarks) marks.push_back(seen(at + mark));
          // With no mark inside the screen rectangle of the box, the hull need not be built.
          if (std::ranges::none_of(marks, [&](Vec2 mark) {
                return glm::all(glm::lessThan(low, mark)) && glm::all(glm::lessThan(mark, high));
              })) {
            continue;
          }
          std::vector<Vec2> outline;
          for (const Vec3& point : prop.points) outline.push_back(seen(point));
          // The hull fills in gaps and hollows, so a mark seen through an opening in a thing still
          // counts as hidden.
          const std::vector<Vec2> hull = ConvexHull(std::move(outline));
          for (const Vec2 mark : marks) {
            ASSERT_FALSE(Inside(hull, mark))
                << fmt::format("on {}x{} at level {}, a thing at ({}, {}) hides the button of level {}",
                               screen.x, screen.y, level, prop.box.Centre().x, prop.box.Centre().z, shown);
          }
        }
      }
    }
  });
}

}  // namespace
}  // namespace orbly
