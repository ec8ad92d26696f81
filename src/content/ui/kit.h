#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/render/label.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/transition.h"

// The vocabulary that every screen is built in. Positions are in design units from the parent, y up. What is
// added later is drawn, and touched, above what came before. Open and close things with Show and Hide.
//
//     SceneObject& root = BuildUiRoot();
//     SceneObject& dim = AddDim(root);
//     const Panel panel = AddPanel(root, "PanelExit", "Leave?", {380, 300});
//     AddSentence(panel, "The cats will miss you.", {0, 30}, {300, 60});
//     AddButton(panel, "ButtonStay", {.text = "Stay"}, {0, -70}, [&title] { title.CloseExit(); });

namespace orbly {

inline const Color kInk = Rgb(0x4a2a3a);
inline const Color kWoodBrown = Rgb(0xa85c32);
/// The least width and height of anything that can be touched.
inline constexpr float kLeastTouchSize = 56;
/// How much of the screen's lower edge an advertisement banner may cover.
inline constexpr float kBannerHeight = 60;

/// Green is for the main action, grey for one that is refused. Ribbons come in the first four.
enum class Hue { kPink, kBlue, kGreen, kPurple, kOrange, kGrey };

// --- Structure

/// The object "UI Root" with the camera that draws it above the world, and the scene's Toast.
SceneObject& BuildUiRoot();
SceneObject& AddGroup(SceneObject& parent, std::string_view name, Vec2 position = Vec2(0));
/// A group that stays on an edge or corner of the screen: {-1, 1} is the upper left, {0, -1} the bottom
/// middle.
SceneObject& AddAnchored(SceneObject& parent, std::string_view name, Vec2 edge);
/// Hides `object` and makes it pop in and ease out from now on.
SceneObject& AsPopup(SceneObject& object);
/// Calls `refresh` each time `object` comes into view.
void WhenShown(SceneObject& object, std::function<void()> refresh);

// --- Pictures

SpriteRenderer& AddPicture(SceneObject& parent, std::string_view sprite, Vec2 position, float scale = 1);
/// A picture scaled so that its longer side is `size`.
SpriteRenderer& AddFitted(SceneObject& parent, std::string_view sprite, Vec2 position, float size);
/// A nine-slice sprite, such as "ui/inset" or "ui/card", stretched to `size`.
SpriteRenderer& AddFrame(SceneObject& parent, std::string_view sprite, Vec2 position, Vec2 size);
/// Slowly turning rays of light, `diameter` across.
SpriteRenderer& AddRays(SceneObject& parent, Vec2 position, float diameter, Color color);
/// Makes `object` breathe, to draw the eye.
void AddPulse(SceneObject& object, float growth = 0.05f);

// --- Text. It shrinks rather than overflow `width` or `box`.

/// White with an outline, for any background.
Label& AddHeading(SceneObject& parent, std::string text, Vec2 position, float size, float width,
                  Color outline = kInk);
/// Plain heading type, for numbers and captions on cream.
Label& AddCaption(SceneObject& parent, std::string text, Vec2 position, float size, float width,
                  Color color = kInk);
/// Wraps between words.
Label& AddSentence(SceneObject& parent, std::string text, Vec2 position, Vec2 box, float size = 24);
/// A cream pill with a picture (or none) at its left end; returns its text.
Label& AddPill(SceneObject& parent, std::string_view name, std::string_view icon, Vec2 position, float width);
/// A small red count. The label is on the object `name`, whose parent is the whole badge.
Label& AddBadge(SceneObject& parent, std::string_view name, Vec2 position);

// --- Buttons. They make no sound of their own: the action plays the click.

struct ButtonLook {
  std::string text{};
  std::string_view icon{};  ///< A sprite, 48 units across, before the text.
  Hue hue = Hue::kGreen;
  float width = 220;
};

/// A glossy button, 64 units high.
Button& AddButton(SceneObject& parent, std::string_view name, const ButtonLook& look, Vec2 position,
                  Button::Action action);
/// A round button, 62 units across, whose face has the child "Glyph".
Button& AddRoundButton(SceneObject& parent, std::string_view name, std::string_view glyph, Hue hue,
                       Vec2 position, Button::Action action);
/// A wooden tile, 62 units across, with a picture fitted into it.
Button& AddTileButton(SceneObject& parent, std::string_view name, std::string_view picture, Vec2 position,
                      Button::Action action);
/// A button that shows nothing until something is put on its face.
Button& AddBareButton(SceneObject& parent, std::string_view name, Vec2 position, Vec2 size,
                      Button::Action action);

/// A button's action that calls a method of a component of the same scene.
template <class Owner, class Method, class... Args>
Button::Action Call(Owner& owner, Method method, Args... args) {
  return [&owner, method, args...] { (owner.*method)(args...); };
}

// --- Panels

/// "PanelBG": darkens, and takes every touch from, all that was added before it. Hidden at first.
SceneObject& AddDim(SceneObject& parent, std::string_view name = "PanelBG");

struct Panel {
  SceneObject& object;
  Label& title;
  Vec2 size;

  operator SceneObject&() const { return object; }
};

/// A framed cream panel under a ribbon, hidden at first. It looks best 360 to 420 wide. Contents keep 30
/// units from its sides and bottom and 50 from its top.
Panel AddPanel(SceneObject& parent, std::string_view name, std::string title, Vec2 size,
               Hue ribbon = Hue::kPink);
/// "ButtonClose", at the right end of the ribbon.
Button& AddCloseButton(const Panel& panel, Button::Action action);

// --- Bars and lists

/// A groove with the children "Track" and "Fill"; `fill` is one of the "ui/bar_" sprites.
ProgressBar& AddProgressBar(SceneObject& parent, std::string_view name, Vec2 position, float width,
                            std::string_view fill = "ui/bar_green");
/// A window of `size` onto a column `length` long. Rows go below its `content`, from y = 0 downwards.
ScrollView& AddScrollView(SceneObject& parent, std::string_view name, Vec2 position, Vec2 size, float length);

}  // namespace orbly
