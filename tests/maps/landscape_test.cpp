#include <fmt/core.h>

#include "content/maps/landscape.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "screens/map/camera_move.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class LandscapeTest : public GameTest {
 protected:
  /// Opens a map at `level` and waits for its view to stand there.
  void OpenAt(const Chapter& chapter, int level) {
    Commondata.button_is_first_loading = false;
    Commondata.level_number = level;
    game().Open(chapter.scene);
    ASSERT_TRUE(game().AdvanceUntil(
        [] {
          const CameraMove* view = FindComponent<CameraMove>();
          return view && view->IsRunning();
        },
        1));
    game().Step();
  }

  /// The triangles of the land that the map's camera has in view.
  static int LandTrianglesInView() {
    const Mat4 view = Camera::Main()->ViewProjection();
    int triangles = 0;
    for (const SceneObject* stretch : FindObject("Landscape")->children()) {
      const auto* land = stretch->Get<MeshRenderer>();
      if (land && IsInView(view, land->WorldBounds())) triangles += land->mesh.Get().TriangleCount();
    }
    return triangles;
  }
};

TEST_F(LandscapeTest, EveryViewOfEveryMapKeepsToTheDrawBudget) {
  constexpr int kBudget = 12000;
  for (const Vec2 screen : {Vec2(480, 800), Vec2(480, 1120), Vec2(600, 800)}) {
    Launch({.screen = screen});
    for (const Chapter& chapter : kChapters) {
      OpenAt(chapter, chapter.first_level);
      SceneObject& view = *FindObject("MapView");
      for (int level = chapter.first_level; level <= chapter.last_level; ++level) {
        SCOPED_TRACE(fmt::format("level {} on {}x{}", level, screen.x, screen.y));
        view.SetPosition(FindObject(std::to_string(level))->Position());
        EXPECT_LE(LandTrianglesInView(), kBudget);
      }
    }
  }
}

TEST_F(LandscapeTest, EveryLevelStandsOnLevelGroundClearOfTheWater) {
  for (const Chapter& chapter : kChapters) {
    const std::vector<Vec3> route = RouteOf(chapter);
    ASSERT_EQ(static_cast<int>(route.size()), chapter.LevelCount());
    for (const Vec3& point : route) {
      SCOPED_TRACE(fmt::format("chapter {} at z {}", chapter.number, point.z));
      EXPECT_EQ(point.y, 0) << "the path runs on the flat";
      for (const Vec2 around : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        EXPECT_NEAR(GroundHeight(chapter, Vec2(point.x, point.z) + around * kLevelClearing * 0.5f), 0, 0.05f);
      }
    }
  }
}

}  // namespace
}  // namespace orbly
