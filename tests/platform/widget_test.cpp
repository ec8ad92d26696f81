/*
 * Plays touches against buttons, panels, lists and anchored corners, and counts which widget
 * reacts. Points are given in the design area and turned into screen points, so a test can aim
 * just inside or outside a widget's edge. Overlapping widgets add to separate counters, which
 * shows who took the touch.
 */
#include "content/ui/kit.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class WidgetTest : public GameTest {
 protected:
  // The button keeps a reference to the counter, so the counter has to last as long as the button
  // can be clicked.
  Button& AddCounted(SceneObject& parent, Vec2 position, int& clicks) {
    return AddBareButton(parent, "Button", position, {100, 60}, [&clicks] { ++clicks; });
  }
  Vec2 At(float x, float y) { return game().DesignToScreen({x, y}); }

  SceneObject& root = BuildUiRoot();
  int first = 0;
  int second = 0;
};

TEST_F(WidgetTest, AButtonSquashesAtOnceAndFiresOnlyOnAReleaseInside) {
  Button& button = AddCounted(root, {0, 0}, first);
  game().Press(At(0, 0));
  EXPECT_LT(button.face().LocalScale().y, 1);
  EXPECT_TRUE(Input::Get().FirstTouch()->captured);
  // Leaving the button keeps the touch captured, but releasing it out there is no click. Below, a
  // press that starts outside and slides in is none either.
  game().DragTo(At(0, 200));
  EXPECT_TRUE(Input::Get().FirstTouch()->captured);
  game().Release();

  game().Press(At(0, 200));
  EXPECT_FALSE(Input::Get().FirstTouch()->captured);
  game().DragTo(At(0, 0));
  game().Release();
  EXPECT_EQ(first, 0);

  // The button reaches 50 to the side and 30 up, so this is just inside its corner.
  game().Tap(At(49, 29));
  EXPECT_EQ(first, 1);
  game().Advance(1);
  EXPECT_EQ(button.face().LocalScale(), Vec3(1));
}

TEST_F(WidgetTest, WhatIsDrawnLastTakesTheTouch) {
  SceneObject& early = AddGroup(root, "Early");
  AddCounted(root, {40, 0}, second);
  AddCounted(early, {0, 0}, first);
  // The buttons overlap from -10 to 50. The group came first and lies beneath, until its offset
  // lifts it.
  game().Tap(At(20, 0));
  EXPECT_EQ(std::pair(first, second), std::pair(0, 1));

  early.sorting_offset = 1;
  game().Tap(At(20, 0));
  EXPECT_EQ(std::pair(first, second), std::pair(1, 1));

  Show(AddDim(root));
  // Only the second button lies here, and the dim above it takes the tap.
  game().Tap(At(80, 0));
  EXPECT_EQ(second, 1);
}

TEST_F(WidgetTest, ALeavingPanelTakesNoSecondTapAndCanBeCalledBack) {
  const Panel panel = AddPanel(root, "Panel", "Title", {380, 300});
  AddCounted(panel, {0, 0}, first);
  Show(panel);
  game().Advance(1);
  Hide(panel);
  game().Tap(At(0, 0));
  EXPECT_EQ(first, 0);
  // While it leaves, the panel is still active and drawn, yet it no longer takes taps.
  ASSERT_TRUE(panel.object.IsActive());

  Show(panel);
  game().Advance(1);
  game().Tap(At(0, 0));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(panel.object.opacity, 1);

  Hide(panel);
  game().Advance(0.3f);
  EXPECT_FALSE(panel.object.IsActive());
}

TEST_F(WidgetTest, TheOverlayIsAboveTheGameAndIsAskedForApart) {
  SceneObject& overlay = NewObject("Overlay");
  overlay.layer = kOverlayLayer;
  Camera& camera = overlay.Add<Camera>();
  camera.layers = MaskOf(kOverlayLayer);
  camera.depth = 100;
  AddCounted(overlay, {0, 0}, second);
  overlay.MoveToBack();
  AddCounted(root, {80, 0}, first);

  const auto over = [&](float x) {
    // The overlay button spans -50 to 50 and the game's 30 to 130, so the four points meet the
    // overlay, both, the game and neither. Where both lie, the overlay's camera of greater depth
    // gives it the click.
    game().Tap(At(x, 0));
    return std::pair(IsPointerOverWidget(), IsPointerOverOverlay());
  };
  EXPECT_EQ(over(-40), std::pair(false, true));
  EXPECT_EQ(over(40), std::pair(true, true));
  EXPECT_EQ(over(100), std::pair(true, false));
  EXPECT_EQ(over(200), std::pair(false, false));
  EXPECT_EQ(std::pair(first, second), std::pair(1, 2));
}

TEST_F(WidgetTest, AListTellsDragsFromTapsClipsItsRowsAndGlidesToItsEnd) {
  ScrollView& list = AddScrollView(root, "List", {0, 0}, {300, 200}, 500);
  AddCounted(*list.content, {0, -150}, first);
  const Button& low = AddCounted(*list.content, {0, -450}, second);

  // This row lies below the visible part of the list, so a tap on its place must not reach it.
  game().Tap(low.object());
  // Five units of movement still count as a tap, and the list stays put.
  game().Swipe(At(0, -50), At(0, -45));
  EXPECT_EQ(std::pair(first, second), std::pair(1, 0));
  EXPECT_EQ(list.content->LocalPosition().y, list.min_y);

  // Starts on the first button, but 140 units make it a drag: the list scrolls and glides on, and
  // no click is counted.
  game().Swipe(At(0, -50), At(0, 90), 4);
  EXPECT_TRUE(list.IsGliding());
  game().Advance(2);
  EXPECT_EQ(list.content->LocalPosition().y, list.max_y);
  game().Tap(low.object());
  EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
}

class AnchorTest : public GameTest {};

TEST_F(AnchorTest, StaysInItsCornerOnEveryShapeOfScreen) {
  // One screen is narrower and one wider than the design area, so spare room appears on different
  // sides.
  for (const Vec2 screen : {Vec2(1080, 2400), Vec2(1536, 2048)}) {
    GameDriver::Options options;
    options.screen = screen;
    Launch(options);
    const SceneObject& corner = AddAnchored(BuildUiRoot(), "Corner", {1, -1});
    game().Step();
    // The corner {1, -1} is the bottom right, and screen points count up from the bottom, hence y
    // = 0.
    EXPECT_NEAR(glm::distance(GameDriver::ScreenPointOf(corner), Vec2(screen.x, 0)), 0, 0.1f);
  }
}

}  // namespace
}  // namespace orbly
