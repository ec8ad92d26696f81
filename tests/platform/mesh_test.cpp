/*
 * Builds meshes and checks their shape by volume, normals and bounds, then draws some and checks
 * the picture by its pixels and draw calls. The shape tests need no running game. The drawing
 * tests share MeshDrawing, which sets up a camera on a blue background and whose At captures a new
 * frame for each pixel asked for. Meshes there are handed over as functions, so that a test can
 * tell when one is really built.
 */
#include "platform/render/mesh_builder.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/mesh_digits.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"

namespace orbly {
namespace {

/// The volume inside a closed mesh; negative when its triangles face inward. Checks the normals on the way.
float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  const std::vector<std::uint32_t>& indices = mesh.parts.at(0).outlined;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const MeshVertex &a = mesh.vertices[indices[i]], &b = mesh.vertices[indices[i + 1]],
                     &c = mesh.vertices[indices[i + 2]];
    const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
    // Adds the signed volume of the tetrahedron between the origin and the triangle. For corners
    // (1,0,0), (0,1,0) and (0,0,1) `area` is (1,1,1), which gives 1/6. In a closed mesh the parts
    // outside cancel out, so it may lie anywhere.
    volume += glm::dot(a.position, area) / 6;
    // Above 0.5 means less than 60 degrees from the triangle's own direction, which leaves room
    // for smoothed normals but catches flipped ones.
    EXPECT_GT(glm::dot(a.normal, glm::normalize(area)), 0.5f);
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
  // The L covers 3 squares of side 1, so a slab 2 thick has volume 6. It is listed clockwise to
  // check that the winding of the outline does not turn the solid inside out.
  const std::vector<Vec2> clockwise_l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    float volume;
  } solids[] = {
      {"box",
       [](MeshBuilder& b) {
         b.Box({}, {1, 2, 3});
       },
       6},
      {"rounded box",
       [](MeshBuilder& b) {
         // An inner cube of 1 and six plates of 0.5 make 4. The twelve edges add three cylinders
         // of radius 0.5, 3/4 pi, and the eight corners one ball, pi/6: together 11/12 pi.
         b.RoundedBox({}, {2, 2, 2}, 0.5f);
       },
       4 + kPi * 11 / 12},
      {"ellipsoid",
       [](MeshBuilder& b) {
         // The sizes are half axes: 4/3 pi * 1 * 2 * 3 = 8 pi.
         b.Ellipsoid({}, {1, 2, 3});
       },
       8 * kPi},
      {"cylinder",
       [](MeshBuilder& b) {
         b.Cylinder({}, {0, 0, 2}, 1);
       },
       2 * kPi},
      {"cone",
       [](MeshBuilder& b) {
         b.Cone({}, {3, 0, 0}, 1);
       },
       kPi},
      {"capsule",
       [](MeshBuilder& b) {
         // The length of 2 counts without the round ends: 2 pi for the cylinder and 4/3 pi for the
         // two half balls.
         b.Capsule({}, {0, 2, 0}, 1);
       },
       kPi * 10 / 3},
      {"torus", [](MeshBuilder& b) { b.Torus({}, 2, 1); }, 4 * kPi * kPi},
      {"lathe",
       [](MeshBuilder& b) {
         // Turning the profile gives a disc of radius 2 and one of radius 1, each 1 high: 4 pi +
         // pi.
         b.Lathe({}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
       },
       5 * kPi},
      {"concave slab", [&](MeshBuilder& b) { b.Extrude({}, clockwise_l, 2, 0.05f); }, 6},
      {"appended", [](MeshBuilder& b) { b.Append(MeshBuilder().Faceted().Box({}, Vec3(1)).Build()); }, 1},
  };
  for (const auto& solid : solids) {
    // A scale of -1 reverses the winding. Unless the builder turns the triangles back, the volume
    // comes out negative.
    for (const float mirror : {1.f, -1.f}) {
      SCOPED_TRACE(solid.name);
      MeshBuilder builder;
      // The placement lasts as long as this object, so it has to stay alive while the solid is
      // added.
      const auto placed = builder.Place({5, 6, 7}, {10, 20, 30}, Vec3(mirror, 1, 1));
      solid.add(builder.Detail(72));
      // Flat facets only approximate round solids, hence the 2 percent.
      EXPECT_NEAR(VolumeOf(builder.Build()), solid.volume, solid.volume * 0.02f);
    }
  }
}

TEST(MeshBuilder, SheetsFaceUpAndAScopeRestoresPlaceAndStyle) {
  MeshBuilder builder;
  {
    // Nothing is built in this scope. If its height, colour or material outlasted it, the sheets
    // below would lie near 100, be red or fall into another part.
    const auto placed = builder.Place({0, 100, 0});
    builder.Paint(Rgb(0xff0000)).Material(1).Outline(0);
  }
  builder.Disc({}, {1, 1}).Ribbon({{0, 0, 0}, {1, 0, 0}, {2, 0, -1}}, 0.2f);
  // The field rises to 2 / 10 = 0.2, the highest point of the mesh. Its slope of 0.1 gives a
  // normal with y of about 0.995, just above the limit below.
  const Mesh mesh = builder.HeightField({0, 0}, {2, 2}, 1, [](Vec2 at) { return at.x / 10; }).Build();
  EXPECT_FLOAT_EQ(mesh.bounds.max.y, 0.2f);
  ASSERT_EQ(mesh.parts.size(), 1u);
  for (const std::uint32_t index : mesh.parts[0].outlined) {
    EXPECT_GT(mesh.vertices[index].normal.y, 0.99f);
    EXPECT_EQ(mesh.vertices[index].color, kWhite);
  }
}

TEST(Mesh, SkinningBlendsTwoBones) {
  const Mesh mesh = MeshBuilder()
                        .Bones([](Vec3 at) {
                          // Points above 0 follow the second bone by half, the others not at all.
                          // The top at y = 1 lands halfway between 1 and 5, at 3, while the bottom
                          // stays at -1.
                          return BoneWeights{0, 1, at.y > 0 ? 0.5f : 0};
                        })
                        .Box({}, Vec3(2))
                        .Build();
  const Mat4 bones[] = {Mat4(1), glm::translate(Mat4(1), {0, 4, 0})};
  std::vector<MeshVertex> posed;
  Skin(mesh, bones, posed);
  EXPECT_EQ(BoundsOf(posed).min, Vec3(-1));
  EXPECT_EQ(BoundsOf(posed).max, Vec3(1, 3, 1));
}

TEST(Mesh, EveryDigitFillsItsBox) {
  for (int digit = 0; digit <= 9; ++digit) EXPECT_NEAR(DigitMesh(digit).bounds.Size().y, 1, 0.08f) << digit;
}

class MeshDrawing : public GameTest {
 protected:
  MeshDrawing() { camera.background = Rgb(0x0000ff); }

  static SharedMesh Ball(Color color) {
    // The colour is captured by value because the function runs later, when the mesh is first
    // needed.
    return SharedMesh([color] { return MeshBuilder().Detail(32).Paint(color).Sphere({}, 100).Build(); });
  }
  // Takes x and y from the middle of the picture with y upward, whereas the capture counts its
  // rows downward.
  Pixel At(int x, int y) { return game().Capture().At(240 + x, 400 - y); }

  Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(MeshDrawing, IsLitFromTheUpperLeftAndOutlinedInItsOwnHue) {
  auto& ball = NewObject("Ball").Add<MeshRenderer>(Ball(Rgb(0x60e060)));
  ball.outline_width = 10;
  for (const float mirror : {1.f, -1.f}) {
    ball.object().SetLocalScale({mirror, 1, 1});
    // The ball has a radius of 100 and an outline of 10, so 105 falls on the line and 115 on the
    // background. The light must keep its side when the ball is mirrored.
    const Pixel lit = At(-45, 55), shaded = At(60, -65), line = At(105, 0);
    EXPECT_GT(lit.g, shaded.g + 30);
    EXPECT_GT(shaded.g, line.g + 30);
    EXPECT_GT(line.g, line.b);
    EXPECT_EQ(At(115, 0), (Pixel{0, 0, 255, 255}));
  }
}

TEST_F(MeshDrawing, GroundThatPassesUnderAPerspectiveCameraIsDrawnAndFadesIntoFog) {
  camera.projection = Camera::Projection::kPerspective;
  camera.near_plane = 0.1f;
  auto& ground = NewObject("Ground", {0, -1, 0}).Add<MeshRenderer>(SharedMesh([] {
    return MeshBuilder()
        .Paint(Rgb(0x00ff00))
        .HeightField(Vec2(-105), Vec2(105), 10, [](Vec2) { return 0.f; })
        .Build();
  }));
  ground.fog = Fog{Rgb(0xff0000), 6, 30};
  // Near the bottom edge the ground is close and still green; just below the middle it is so far
  // away that only fog is left.
  EXPECT_GT(At(0, -390).g, 240);
  EXPECT_EQ(At(0, -12), (Pixel{255, 0, 0, 255}));
}

TEST_F(MeshDrawing, MeshesOfOneLookShareADrawCallAndKeepTheirOrder) {
  for (const float x : {-150.f, 0.f, 150.f}) {
    NewObject("Ball", {x, 0, 0}).Add<MeshRenderer>(Ball(Rgb(0x00ff00))).outline_width = 10;
  }
  game().Capture();
  const int one_look = game().display().draw_calls();
  EXPECT_EQ(one_look, 2) << "one for the balls and their outlines, one to lay the smoothed layer down";
  auto& glass = NewObject("Glass", {0, 0, -200}).Add<MeshRenderer>(Ball(Rgb(0xff0000)));
  glass.materials = {{.tint = Color(1, 1, 1, 0.5f), .lit = false, .transparent = true}};
  glass.object().SetLocalScale(0.5f);
  // At draws a frame, so the call count read next already includes the glass.
  const Pixel behind_glass = At(0, 0);
  EXPECT_EQ(game().display().draw_calls(), one_look + 1);
  EXPECT_GT(behind_glass.r, 100);
  EXPECT_GT(behind_glass.g, 60) << "the glass is drawn over the ball, not under it";
  EXPECT_GT(At(-150, 0).g, 150);
}

TEST_F(MeshDrawing, ModelsOnlyTheMeshThatItsSizeOnScreenNeedsAndOnlyWhenDrawn) {
  int modelled = 0;
  auto& ball = NewObject("Ball").Add<MeshRenderer>(Ball(Rgb(0xff0000)));
  // The counter goes up when the simpler mesh is built, not when it is drawn. At scale 1 the red
  // mesh is used, at 0.4 the green one.
  ball.simpler_meshes = {{0.5f, SharedMesh([&] { return ++modelled, Ball(Rgb(0x00ff00)).Get(); })}};
  EXPECT_GT(At(0, 0).r, 200);
  ball.object().SetLocalScale(0.4f);
  // Frames that are stepped but not captured must not build the mesh, and a second capture must
  // reuse it.
  game().Step(3);
  EXPECT_EQ(modelled, 0);
  EXPECT_GT(At(0, 0).g, 200);
  game().Capture();
  EXPECT_EQ(modelled, 1);
}

}  // namespace
}  // namespace orbly
