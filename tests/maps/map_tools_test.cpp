/*
 * Runs the map's authoring components, its dragging and scrolling, and its decorations on small
 * scenes built by hand, without opening a chapter. A test adds a component to a few objects, fills
 * in its fields before the next step so that its first frame already sees them, lets frames pass
 * and reads back names, transforms, way points or whether an object still exists. Several
 * authoring components work on the same row of buttons, one using the positions that another has
 * set, so they are checked together after enough frames for the result to settle.
 */
#include <fmt/core.h>

#include <cmath>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/mesh_digits.h"
#include "screens/decorations/map_flyers.h"
#include "screens/decorations/self_removal.h"
#include "screens/map/level_map.h"
#include "screens/map/map_authoring.h"
#include "support/game_test.h"

namespace orbly {
namespace {

using MapToolsTest = GameTest;

/// A row of level buttons, each with one digit place, below one parent.
SceneObject& AddButtons(std::initializer_list<const char*> names) {
  SceneObject& parent = NewObject("Buttons");
  for (const char* name : names) {
    SceneObject& button = parent.AddChild(name);
    // This single digit place is the pattern from which the places for further digits are copied.
    button.AddChild("Label").AddChild("Text").Add<MeshRenderer>();
    button.AddChild("Stars").AddChild("Star");
  }
  return parent;
}

// Pairs the address of each digit's mesh with its place. The meshes are shared, so equal addresses
// mean the same digit. The button needs a Label, and each child of it a MeshRenderer.
std::vector<std::pair<const Mesh*, Vec3>> DigitsOn(const SceneObject& button) {
  std::vector<std::pair<const Mesh*, Vec3>> digits;
  for (const SceneObject* digit : button.FindChild("Label")->children()) {
    digits.emplace_back(&digit->Get<MeshRenderer>()->mesh.Get(), digit->LocalPosition());
  }
  return digits;
}

TEST_F(MapToolsTest, ButtonsAreNumberedAndLabelledWithTheirDigits) {
  SceneObject& named = AddButtons({"a", "b", "c"});
  // Children are numbered in order from StartName, so the third becomes 37 + 2 = 39 whatever it
  // was called before.
  named.Add<ButtonsNameSet>().StartName = 37;
  game().Step();
  EXPECT_EQ(named.children()[2]->name, "39");

  SceneObject& buttons = AddButtons({"7", "38", "104"});
  auto& numbering = buttons.Add<ButtonNumberSet>();
  for (int digit = 0; digit < 10; ++digit) {
    // The digit is captured by value because the mesh may be made after the loop has moved on.
    numbering.filter[static_cast<std::size_t>(digit)] = SharedMesh([digit] { return DigitMesh(digit); });
  }
  game().Step(2);
  const auto digit = [&](int d) { return &numbering.filter[static_cast<std::size_t>(d)].Get(); };
  // Digits are spread along z around the middle: one sits at 0, two at 0.035 to each side, three
  // 0.1 apart. "104" thus puts 1 at -0.1, 0 in the middle and 4 at 0.1.
  const std::vector<std::pair<const Mesh*, Vec3>> expected[] = {
      {{digit(7), {0, 0.126f, 0}}},
      {{digit(3), {0, 0.126f, -0.035f}}, {digit(8), {0, 0.126f, 0.035f}}},
      {{digit(1), {0, 0.126f, -0.1f}}, {digit(0), {0, 0.126f, 0}}, {digit(4), {0, 0.126f, 0.1f}}},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(buttons.children()[i]->name);
    EXPECT_EQ(DigitsOn(*buttons.children()[i]), expected[i]) << "one place a digit, copied where missing";
  }
  // The last place of "104" did not exist at first, so its rotation shows that a copy is turned to
  // face the right way.
  const SceneObject& copied = *buttons.children()[2]->FindChild("Label")->children()[2];
  EXPECT_EQ(copied.LocalRotation(), FromEuler({0, 90, 0}));
}

TEST_F(MapToolsTest, ButtonsSettleOntoTheSurfaceAndTheViewPathFollowsThem) {
  // The box is 1 high with its centre at -0.5, which puts its upper face at y = 0.
  NewObject("Ground").Add<BoxCollider3D>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
  SceneObject& buttons = AddButtons({"1", "2"});
  buttons.children()[0]->SetPosition({0, 0.07f, 0});
  buttons.children()[1]->SetPosition({0, 0.4f, 0});
  auto& route = NewObject("Route").Add<PathTween>();
  // The route lies at height 5, but the buttons take only x and z from it: the first one ends at
  // (1, 0.07, 2) with the height it had.
  route.waypoints = {{1, 5, 2}, {3, 5, 4}};
  auto& placing = buttons.Add<ButtonsPositionSet>();
  placing.UIButtons = buttons;
  placing.tween = route;
  buttons.Add<ButtonPositionSetY>();
  auto& view_path = NewObject("ViewPath").Add<PathTween>();
  auto& view_way = buttons.Add<ButtonPositionSetWayY>();
  view_way.CameraPath = view_path;
  // Several frames are needed for the second button to come down from 0.4.
  game().Step(10);

  EXPECT_EQ(buttons.children()[0]->Position(), Vec3(1, 0.07f, 2)) << "it already stood on the ground";
  const Vec3 settled = buttons.children()[1]->Position();
  EXPECT_FLOAT_EQ(settled.x, 3);
  EXPECT_FLOAT_EQ(settled.z, 4);
  EXPECT_GT(settled.y, 0);
  // Where exactly it stops is left open. It must be above the surface and no further from it than
  // the probe reaches.
  EXPECT_LE(settled.y, ButtonPositionSetY::kProbe);
  ASSERT_GE(view_path.waypoints.size(), 2);
  // The view's way point is the settled button plus a fixed offset, so it has to follow the
  // button's final height and not the 0.4 it started from.
  EXPECT_EQ(view_path.waypoints[1], settled + Vec3(-23.2f, 24.13f, 17.1f));

  auto& after = NewObject("After").Add<PathTween>();
  auto& reverse = NewObject("Reverse").Add<WayPointSet>();
  reverse.pathBefore = route;
  reverse.pathAfter = after;
  game().Step();
  EXPECT_EQ(after.waypoints, (std::vector<Vec3>{{3, 5, 4}, {1, 5, 2}}));
}

TEST_F(MapToolsTest, ADraggedMapFollowsTheFingerGlidesOnAndStaysInBounds) {
  SceneObject& map = NewObject("Map");
  auto& drag = map.Add<LevelMap>();
  game().Press({240, 400});
  // Ten moves of 10 pixels make 100, and at 0.0015 units a pixel the map shifts by 0.15 downwards.
  for (int frame = 1; frame <= 10; ++frame) game().DragTo({240, 400 - 10.f * frame});
  EXPECT_TRUE(drag.IsDragging());
  EXPECT_NEAR(map.LocalPosition().y, -100 * 0.0015f, 1e-4f);
  game().Release();
  const float released = map.LocalPosition().y;
  game().Step(3);
  EXPECT_LT(map.LocalPosition().y, released) << "it glides on";
  game().Advance(3);
  EXPECT_EQ(drag.Inertia(), Vec2(0));

  // 600 pixels upwards would be worth 0.9 units, so the upper bound has to stop the map, and at
  // exactly 0.
  game().Swipe({240, 100}, {240, 700}, 4);
  game().Advance(3);
  EXPECT_EQ(map.LocalPosition().y, 0) << "no higher than its top";
}

TEST_F(MapToolsTest, AScrolledPanelOpensAtTheCurrentLevelAndKeepsToItsBounds) {
  GameDataManager::Instance()->setLevelNumber(5);
  Commondata.game_is_first_loading = false;
  struct Case {
    int level;
    float height;
    float shift;
  };
  // The panel shifts by the button's height downwards: 50 gives -50. A button below zero gives no
  // shift, 200 is cut off at -110, and level 1 leaves the panel alone even at height 50.
  for (const Case& c : {Case{3, 50, -50}, Case{3, -5, 0}, Case{3, 200, -110}, Case{1, 50, 0}}) {
    SCOPED_TRACE(fmt::format("level {} at {}", c.level, c.height));
    Commondata.level_number = c.level;
    SceneObject& button = NewObject(std::to_string(c.level), {0, c.height, 0});
    SceneObject& panel = NewObject("Panel");
    // Returns the case's button for any level, which spares the test a whole map. The lambda
    // refers to the loop's variable, so the panel is destroyed before the button goes.
    panel.Add<MapMoveEvent>().find_button = [&button](int) { return &button; };
    game().Step();
    EXPECT_EQ(panel.Position().y, c.shift);
    panel.Destroy();
    button.Destroy();
  }

  SceneObject& panel = NewObject("Scrolled");
  auto& keep = panel.Add<PanelMoveControl>();
  keep.rect = panel.Add<ScrollView>(Vec2(400, 400), panel, -1000, 1000);
  // 290 and -421 are the bounds. A position beyond one is put back onto it within a step, and 12,
  // lying between them, is not touched.
  for (const auto& [from, to] : {std::pair{300.f, 290.f}, {-500.f, -421.f}, {12.f, 12.f}}) {
    panel.SetLocalPosition({0, from, 0});
    game().Step();
    EXPECT_EQ(panel.LocalPosition().y, to);
  }
}

TEST_F(MapToolsTest, TheCameraFitsScreensOfOtherShapes) {
  // 1120 is 1.4 times the height of a 480 x 800 screen. The same factor turns 60 into 84 for the
  // field of view, 1 into 1.4 for the backdrop and 500 into 700 for the flat camera.
  Launch({.screen = {480, 1120}});
  auto& flat = NewObject("Flat").Add<Camera>();
  // This object has no camera beside the component, and the step below has to get through that
  // too.
  NewObject("Flat").Add<CameraAdjust>();
  auto& deep = NewObject("Deep").Add<Camera>();
  deep.projection = Camera::Projection::kPerspective;
  SceneObject& backdrop = NewObject("Backdrop");
  auto& fit = deep.object().Add<CameraAdjust>();
  fit.BgTrans = backdrop;
  flat.object().Add<CameraAdjust>().startFOV = 500;
  game().Step();
  EXPECT_FLOAT_EQ(deep.field_of_view, 60 * 1.4f);
  EXPECT_FLOAT_EQ(backdrop.LocalScale().x, 1.4f);
  EXPECT_FLOAT_EQ(flat.orthographic_size, 700);
}

TEST_F(MapToolsTest, TheBeeAndTheOwlFlyTheirLegsForEver) {
  struct Case {
    const char* name;
    std::vector<float> seconds;
    // The first leg, counted from one, that is flown with x mirrored. It stays mirrored up to the
    // last leg.
    int mirrored_leg;
  };
  const Case cases[] = {{"bee", {7, 5, 2, 6, 2.5f}, 4}, {"owl", {5, 2, 6, 2.5f}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& flyer = NewObject(c.name);
    // One branch is cast to the base class because the two flyers are different types and the
    // conditional needs a common one.
    FlightLoop& loop =
        c.seconds.size() == 5 ? static_cast<FlightLoop&>(flyer.Add<TheBeesPath>()) : flyer.Add<TheowlPath>();
    loop.setScale = Vec3(2);
    for (std::size_t leg = 0; leg < c.seconds.size(); ++leg) {
      // Each leg gets its own x, so no two legs share a path.
      loop.paths.push_back({{static_cast<float>(leg + 1), 0, 0}, {static_cast<float>(leg + 1), 1, 0}});
    }
    game().Step();
    for (std::size_t leg = 0; leg < c.seconds.size(); ++leg) {
      EXPECT_EQ(loop.flyModel(), static_cast<int>(leg) + 1);
      EXPECT_EQ(flyer.LocalScale().x < 0, static_cast<int>(leg) + 1 >= c.mirrored_leg)
          << "it turns round for the way back";
      // Advancing by exactly the length of a leg must land in the next one. A loop that lost time
      // at each change would fail further round.
      game().Advance(c.seconds[leg]);
    }
    EXPECT_EQ(loop.flyModel(), 1) << "the last leg leads straight into the first";
    // The mirroring has to be undone as well, or the second round would be flown backwards.
    EXPECT_EQ(flyer.LocalScale(), Vec3(2));
    flyer.Destroy();
  }
}

TEST_F(MapToolsTest, AWobbleSwingsEachWayAndRestsBetween) {
  SceneObject& sign = NewObject("Sign");
  auto& wobble = sign.Add<LevelEffect>(7);
  // Without a delay at the start, the 180 frames below are certain to include a swing.
  wobble.maxstartDuration = 0;
  game().Step();
  float widest = 0;
  for (int frame = 0; frame < 180; ++frame) {
    game().Step();
    // The w of a rotation is the cosine of half its angle, so twice the arc cosine gives the
    // angle. The absolute value is taken because q and -q are the same rotation, and the cap at 1
    // keeps rounding from turning the result into NaN.
    widest = std::max(widest, Degrees(2 * std::acos(std::min(std::abs(sign.LocalRotation().w), 1.f))));
  }
  EXPECT_NEAR(widest, 45, 1);
  const Quat resting = sign.LocalRotation();
  game().Advance(3.5f);
  EXPECT_EQ(sign.LocalRotation(), resting) << "it rests between swings";
}

TEST_F(MapToolsTest, DecorationsTakeThemselvesAway) {
  SceneObject& spark = NewObject("Spark");
  spark.Add<destroyByTime>().DeatroyTime = 0.5f;
  // 0.4 s and then 0.6 s lie on either side of the 0.5 s lifetime.
  game().Advance(0.4f);
  EXPECT_TRUE(FindObject("Spark"));
  game().Advance(0.2f);
  EXPECT_TRUE(FindObject("Spark") == nullptr);

  SceneObject& panel = NewObject("Panel");
  // Closing only switches the panel off, whereas complete() below removes the whole object by the
  // next step.
  panel.Add<PanelCloseCall>().ClosePlayPanel();
  EXPECT_FALSE(panel.IsActive());
  NewObject("Model").Add<Topmodel>().complete();
  game().Step();
  EXPECT_TRUE(FindObject("Model") == nullptr);
}

}  // namespace
}  // namespace orbly
