/*
 * Draws small scenes off screen and judges the renderers by the pixels that come out. A test puts
 * coloured objects under the stage, calls Draw to capture a frame, then samples that frame at
 * points of the design area, so a sample shows the scene as it was at the last Draw. Colours are
 * chosen so that a wrong order, blend or clip changes the sampled colour. Some tests also read the
 * display's draw call and texture counters.
 */
#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/drawing_warm_up.h"
#include "platform/render/label.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

namespace orbly {
namespace {

constexpr std::uint32_t kBlack = 0, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kPaper = 0xffffff;

// Compares red, green and blue as a distance on the 0 to 255 scale and ignores alpha. Being off by
// 2 in all three channels gives 3.5 and passes; being off by 3 in two gives 4.2 and fails.
MATCHER_P(Shows, hex, fmt::format("shows {:06x}", hex)) {
  *result_listener << fmt::format("which is {:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
  return glm::length(Vec3(arg.r, arg.g, arg.b) - Vec3(Rgb(hex)) * 255.f) < 4;
}

// The image has two pixels for each unit of the design area, so the default of 20 makes 40 pixels
// that draw 20 units wide.
Sprite Square(int side = 20) {
  return Sprite::FromImage(Image(2 * side, 2 * side, {255, 255, 255, 255}));
}

/// Red and green above, blue and white below.
Sprite Quarters() {
  Image image(80, 80);
  const Pixel colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  // Row and column halves pick the colour: pixel (50, 10) gives 0 * 2 + 1, green, and pixel (10,
  // 50) gives 1 * 2 + 0, blue.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) image.At(x, y) = colors[y / 40 * 2 + x / 40];
  }
  return Sprite::FromImage(image);
}

class RenderTest : public GameTest {
 protected:
  RenderTest() { SetStage(); }

  // Kept apart from the constructor because a test that launches the game anew must build its
  // camera and stage again.
  void SetStage() {
    NewObject("Camera").Add<Camera>().background = Rgb(kBlack);
    stage = &NewObject("Stage");
  }

  SpriteRenderer& Put(std::uint32_t color, Vec3 position, int order = 0, SceneObject* parent = nullptr) {
    auto& renderer =
        (parent ? parent : stage)->AddChild("Square", position).Add<SpriteRenderer>(square, order);
    renderer.color = Rgb(color);
    return renderer;
  }

  void Draw() { frame = game().Capture(); }

  /// The pixel at a point of the design area.
  Pixel At(float x, float y) {
    const glm::ivec2 pixel(game().DesignToScreen({x, y}));
    // Screen points count upwards from the bottom while image rows count down from the top, hence
    // the flip.
    return frame.At(pixel.x, frame.height - 1 - pixel.y);
  }

  /// Draws, and gives the box in the design area around all that is not black.
  Rect DrawnBox() {
    Draw();
    // Starts inside out, so that the first coloured point sets both corners. If nothing is drawn,
    // the box stays inside out.
    Rect box{Vec2(kDesignHeight), Vec2(-kDesignHeight)};
    for (float y = -400; y < 400; ++y) {
      for (float x = -240; x < 240; ++x) {
        // A sample stands for a whole unit, so the far corner gets one more: samples from -10 to 9
        // give a box from -10 to 10.
        if (At(x, y) != Pixel{0, 0, 0, 255})
          box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x, y) + 1.f)};
      }
    }
    return box;
  }

  SceneObject* stage = nullptr;
  Sprite square = Square();
  Image frame;
};

TEST_F(RenderTest, SpritesStandUprightFlipAndFill) {
  AddSprite(*stage, "Plain", Quarters(), {0, 100});
  auto& flipped = AddSprite(*stage, "Flipped", Quarters());
  flipped.flip_x = flipped.flip_y = true;
  // The sprite is 40 wide and starts at -20, so three quarters of it end at x = 10: the sample at
  // 9 is still green and the one at 10 is background.
  AddSprite(*stage, "Filling", Quarters(), {0, -100}).fill = 0.75f;
  Draw();
  EXPECT_THAT(At(-10, 110), Shows(kRed));
  EXPECT_THAT(At(10, 110), Shows(kGreen));
  EXPECT_THAT(At(-10, 90), Shows(kBlue));
  EXPECT_THAT(At(10, -10), Shows(kRed));
  EXPECT_THAT(At(-3, -90), Shows(kRed)) << "filling cuts the picture and does not squeeze it";
  EXPECT_THAT(At(9, -90), Shows(kGreen));
  EXPECT_THAT(At(10, -90), Shows(kBlack));
}

TEST_F(RenderTest, NineSliceKeepsItsCorners) {
  const Sprite panel("ui/panel");
  auto& renderer = AddSprite(*stage, "Panel", panel);
  // Moves the stage until the panel's top left corner lies on (-240, 400), the corner of the
  // design area, so that a crop from pixel (0, 0) holds just the corner slice at either size.
  const auto top_left_corner = [&] {
    const Rect extent = renderer.Extent();
    stage->SetPosition({-240 - extent.min.x, 400 - extent.max.y, 0});
    const glm::ivec4 slice(panel.info()->slice);
    return game().Capture().Crop(0, 0, slice.x, slice.y);
  };
  const Image natural = top_left_corner();
  renderer.size = panel.size() + Vec2(200, 300);
  const Image stretched = top_left_corner();
  // An empty crop would let the loop below pass without comparing anything.
  ASSERT_FALSE(natural.pixels.empty());
  for (std::size_t i = 0; i < natural.pixels.size(); ++i)
    ASSERT_NEAR(natural.pixels[i].r, stretched.pixels[i].r, 4);
}

TEST_F(RenderTest, SortsByCameraThenOrderThenDistanceThenTree) {
  // Each x holds a red and a green square that differ in one deciding rule, and green must win. At
  // 0 order beats distance and tree place, at 50 the nearer z wins, and at 100 the later sibling.
  // At 150 the offset of 10 inherited from the parent beats order 9, and at 200 the camera of
  // greater depth beats the higher order.
  Put(kGreen, {0, 0, 50}, 1);
  Put(kRed, {0, 0, 0});
  Put(kGreen, {50, 0, -1});
  Put(kRed, {50, 0, 0});
  Put(kRed, {100, 0, 0});
  Put(kGreen, {100, 0, 0});
  SceneObject& lifted = stage->AddChild("Lifted");
  lifted.sorting_offset = 10;
  Put(kGreen, {150, 0, 0}, 0, &lifted);
  Put(kRed, {150, 0, 0}, 9);
  auto& ui_camera = NewObject("UiCamera").Add<Camera>();
  ui_camera.layers = MaskOf(kUiLayer);
  ui_camera.depth = 1;
  Put(kGreen, {200, 0, 0}, -5).object().layer = kUiLayer;
  Put(kRed, {200, 0, 0}, 5);
  Draw();
  for (const float x : {0, 50, 100, 150, 200}) EXPECT_THAT(At(x, 0), Shows(kGreen)) << x;
}

TEST_F(RenderTest, BlendsInheritedOpacityAndAddsLight) {
  Put(kBlue, {0, 0, 0}).size = Vec2(200, 20);
  SceneObject& faded = stage->AddChild("Faded");
  faded.opacity = 0.5f;
  Put(kRed, {0, 0, 0}, 0, &faded).object().opacity = 0.5f;
  Put(kRed, {30, 0, 0}, 0, &faded).additive = true;
  Put(kRed, {60, 0, 0}).SetEnabled(false);
  Draw();
  // Opacities multiply down the tree: 0.5 * 0.5 leaves a quarter of red (0x40) over three quarters
  // of blue (0xbf). The additive square takes half of red and leaves the blue whole.
  EXPECT_THAT(At(0, 0), Shows(0x4000bfu));
  EXPECT_THAT(At(30, 0), Shows(0x8000ffu));
  EXPECT_THAT(At(60, 0), Shows(kBlue));
}

TEST_F(RenderTest, ClipAreasNestAndEndWithTheirBranch) {
  SceneObject& outer = stage->AddChild("Outer");
  outer.Add<ClipArea>(Vec2(100, 100));
  SceneObject& inner = outer.AddChild("Inner", {40, 0, 0});
  inner.Add<ClipArea>(Vec2(100, 60));
  Put(kRed, {0, 0, 0}, 0, &inner).size = Vec2(1000);
  // The outer area spans -50 to 50 in x, the inner one -10 to 90, and -30 to 30 in y. Their
  // overlap is the box expected here.
  const Rect box = DrawnBox();
  EXPECT_EQ(box.min, Vec2(-10, -30));
  EXPECT_EQ(box.max, Vec2(50, 30));
  Put(kGreen, {200, 0, 0});
  Draw();
  EXPECT_THAT(At(200, 0), Shows(kGreen));
}

TEST_F(RenderTest, JoinsDrawCallsOnlyWhereThePictureStaysTheSame) {
  const Sprite other = Square(10);
  for (int i = 0; i < 10; ++i) {
    const Vec3 place(40 * i - 200, 0, 0);
    Put(kRed, place);
    Put(kGreen, place).sprite = other;
  }
  // Lies above the view with a sprite of its own, so it would cost a third draw call if it were
  // not skipped.
  Put(kBlue, {0, 900, 0}).sprite = Square();
  Draw();
  // Red and green alternate in the tree, but squares at different places do not touch. All reds
  // can therefore go in one call and all greens in a second.
  EXPECT_EQ(game().display().draw_calls(), 2);
  // Shares its sprite with the reds, yet joining their call would put it beneath the green square
  // that it has to cover.
  Put(kBlue, {0, 0, 0});
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kBlue));
  EXPECT_THAT(At(40, 0), Shows(kGreen));
}

TEST_F(RenderTest, TextAlignsWrapsAndShrinksIntoItsBox) {
  auto& label = stage->Add<Label>("HHH", TextStyle{.size = 40, .align = TextAlign::kRight});
  const Rect plain = DrawnBox();
  EXPECT_NEAR(plain.max.x, 0, 4);
  EXPECT_NEAR(plain.Centre().y, 0, 1.5);

  label.text = "Pop three bubbles of a colour to clear them away";
  label.style = {.font = Font::kSentence, .size = 40, .outline_width = 3};
  label.box = {200, 90};
  const Rect one_line = DrawnBox();
  EXPECT_NEAR(one_line.Size().x, 200, 3);
  EXPECT_LT(one_line.Size().y, 20);

  label.wrap = true;
  const Rect wrapped = DrawnBox();
  EXPECT_LE(wrapped.Size().x, 202);
  EXPECT_THAT(wrapped.Size().y, testing::AllOf(testing::Gt(55), testing::Le(92)));

  label.text = "e";
  const float one_letter = DrawnBox().Size().x;
  // One letter in two bytes of UTF-8; its width shows that text is read by character and not by
  // byte.
  label.text = "é";
  EXPECT_NEAR(DrawnBox().Size().x, one_letter, 2);
}

TEST_F(RenderTest, AThickOutlineHasNoHolesAndIsSharpOnADenseDisplay) {
  Launch({.screen = {1440, 2400}});
  SetStage();
  stage->Add<Label>("8",
                    TextStyle{.size = 70, .fill = Rgb(kRed), .outline_width = 9, .outline = Rgb(kPaper)});
  Draw();
  // Fill and outline both have full red, so a column through the glyph crosses two edges, in and
  // out. A hole would add two more. Each edge may blur over two pixels on average.
  int blurred = 0, edges = 0;
  for (int y = 1; y < frame.height; ++y) {
    const int red = frame.At(720, y).r;
    blurred += red > 8 && red < 247;
    edges += (red > 127) != (frame.At(720, y - 1).r > 127);
  }
  EXPECT_EQ(edges, 2);
  EXPECT_LE(blurred, 4);
}

TEST_F(RenderTest, LinesTurnCornersAndRepeatTheirSprite) {
  auto& line = stage->Add<LineRenderer>();
  // The repeated point makes a segment of no length, which has no direction of its own and must
  // not upset the corner.
  line.points = {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  line.start_width = line.end_width = 20;
  line.start_color = Rgb(kRed);
  line.end_color = Rgb(kBlue);
  Draw();
  EXPECT_THAT(At(0, 9), Shows(kRed));
  EXPECT_THAT(At(0, 10), Shows(kBlack));
  EXPECT_THAT(At(100, 99), Shows(kBlue));
  // This point is 11.3 from the bend, more than the half width of 10, so the corner has to reach
  // out square to cover it.
  EXPECT_GT(At(108, -8).b, 100) << "the outer corner is filled";

  line.start_color = line.end_color = kWhite;
  line.sprite = Quarters();
  line.tile_length = 40;
  Draw();
  // The picture repeats every 40 units: x = 50 is 10 into the second copy, its left half, and x =
  // 70 is 30 into it, its right half.
  EXPECT_THAT(At(50, 5), Shows(kRed));
  EXPECT_THAT(At(70, -5), Shows(kPaper));
}

TEST_F(RenderTest, ParticlesFollowFromTheirAgeHoweverOftenTheyAreDrawn) {
  auto& system = stage->Add<ParticleSystem>();
  system.emitters = {{.sprites = {square},
                      .burst = 4,
                      .life = 2,
                      .evenly_spaced = true,
                      .speed = 100,
                      .gravity = {0, -100}}};
  game().Advance(1);
  Draw();
  // After one second each particle has gone 100 along its own direction and fallen 100 / 2 = 50.
  for (const Vec2 at : {Vec2(100, -50), Vec2(0, 50), Vec2(-100, -50), Vec2(0, -150)}) {
    EXPECT_THAT(At(at.x, at.y), Shows(kPaper));
  }

  system.emitters = {
      {.sprites = {square}, .rate = 10, .life = 1, .direction = {-5, 5}, .speed = 200, .alpha = {{0, 1.f}}}};
  system.looping = true;
  // Ten a second living for one second leaves ages 0.05 to 0.95, so centres run from 10 to 190.
  // With the 20 of a square that makes 200.
  game().Advance(100.05f);
  EXPECT_NEAR(DrawnBox().Size().x, 200, 10);
  EXPECT_TRUE(game().Capture().pixels == frame.pixels);
  system.Stop();
  game().Advance(0.5f);
  // With no births for half a second, the youngest particle is 0.55 old and its left edge is near
  // 100.
  EXPECT_GT(DrawnBox().min.x, 85);
}

TEST_F(RenderTest, ABillboardFacesAPerspectiveCamera) {
  Camera& camera = *Camera::Main();
  camera.projection = Camera::Projection::kPerspective;
  camera.near_plane = 1;
  camera.field_of_view = 90;
  camera.object().SetPosition({0, 200, 0});
  camera.object().SetRotation(FromEuler({90, 0, 0}));
  Put(kRed, {0, 0, 0}).billboard = true;
  // At distance 200 a view of 90 degrees is 400 units high, shown on 800, so 20 units are drawn as
  // 40.
  EXPECT_EQ(DrawnBox().Size(), Vec2(40));
}

TEST_F(RenderTest, AMeshStandsAmongSpritesByOrderHidesDepthTestedOnesAndHasSmoothEdges) {
  Put(kBlue, {0, 0, -500}, -1).size = Vec2(300);
  auto& mesh =
      stage->Add<MeshRenderer>(SharedMesh([] { return MeshBuilder().Box(Vec3(0), Vec3(201)).Build(); }));
  mesh.materials = {{.tint = Rgb(kRed), .lit = false}};
  // Three depth tested squares follow: one behind the box is hidden, one in front shows, and one
  // behind but beside it shows. The fourth lies behind yet ignores depth, so its higher order puts
  // it on top.
  Put(kGreen, {-50, 0, 500}, 1).depth_tested = true;
  Put(kGreen, {0, 0, -500}, 1).depth_tested = true;
  Put(kGreen, {200, 0, 500}, 1).depth_tested = true;
  Put(kGreen, {50, 0, 500}, 2);
  Draw();
  EXPECT_THAT(At(-50, 0), Shows(kRed));
  for (const float x : {0, 50, 200}) EXPECT_THAT(At(x, 0), Shows(kGreen)) << x;
  EXPECT_THAT(At(120, 0), Shows(kBlue));
  // The box ends at x = 100.5, halfway through this sample, so a smooth edge mixes red and blue
  // equally.
  EXPECT_THAT(At(100, 50), Shows(0x800080u));

  // The mesh sits on the stage itself, so this lifts all the squares with it.
  mesh.object().SetPosition({0, 200, 0});
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kBlack)) << "nothing is left in the layer from the frame before";
}

TEST_F(RenderTest, PagesGoWhenReleasedOrOverBudgetAndComeBackWhenDrawn) {
  const OffscreenDisplay& display = game().display();
  auto& shown = Put(kRed, {0, 0, 0});
  Draw();
  const std::size_t one_page = display.texture_bytes();
  ReleaseUnusedResources();
  EXPECT_EQ(display.texture_bytes(), one_page);
  shown.sprite = Square();
  Draw();
  ReleaseUnusedResources();
  // The fixture still holds the first sprite, yet memory is back to one page: holding a sprite
  // does not keep its texture loaded.
  EXPECT_EQ(display.texture_bytes(), one_page);

  // Each page takes 2000 * 2000 * 4 = 16 million bytes, so eight exceed the budget and some must
  // go with no call for release.
  for (int i = 0; i < 8; ++i) {
    shown.sprite = Square(1000);
    Draw();
  }
  EXPECT_LT(display.texture_bytes(), 64u << 20);
  shown.sprite = square;
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kRed));
}

TEST_F(RenderTest, TheDrawingWarmUpShowsOnlyItsCoverForOneFrameAndReadsTheSharedPages) {
  Put(kRed, {0, 0, 0});
  const Ref<SceneObject> warm_up = &NewObject("WarmUp");
  constexpr int kSharedSide = 300;
  warm_up->Add<DrawingWarmUp>(std::vector{Square(kSharedSide)});
  Draw();
  EXPECT_GE(game().display().texture_bytes(), 4u * (2 * kSharedSide) * (2 * kSharedSide));
  // Samples the middle, where the red square lies, and points near the edges, so a cover that
  // leaves part of the screen open is noticed.
  for (const Vec2 point : {Vec2(0), Vec2(-200, -350), Vec2(0, 20), Vec2(200, 350)}) {
    EXPECT_THAT(At(point.x, point.y), Shows(0x2b1822u)) << point.x << ", " << point.y;
  }
  game().Step();
  EXPECT_EQ(warm_up.Get(), nullptr);
  Draw();
  EXPECT_THAT(At(0, 0), Shows(kRed));
}

}  // namespace
}  // namespace orbly
