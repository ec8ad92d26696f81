/*
 * Assembles interface parts from scene objects: each function adds a child, puts components on it
 * and returns what the caller will want to change later. The larger parts are made of the smaller
 * ones, so buttons, pills and panels all come down to groups, pictures and labels. The order of
 * calls matters, because later children are drawn over earlier ones. A Hue selects both the sprite
 * and the matching text outline, and parts that come and go start inactive with a Transition.
 */
#include "content/ui/kit.h"

#include <algorithm>
#include <array>

#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/ui/screen_anchor.h"
#include "platform/ui/toast.h"

namespace orbly {
namespace {

constexpr int kUiCameraDepth = 10;
constexpr int kToastOrder = 1000;
constexpr float kButtonHeight = 64;
constexpr float kRoundButtonSize = 62;
/// A button's face lies this far above its middle, because of the lip below it.
constexpr float kFaceLift = 3;

struct Paint {
  const char* name;
  std::uint32_t outline;
};

// The hue's value is the index, so the rows must keep the order of Hue, and a new hue needs a row
// here.
Paint PaintOf(Hue hue) {
  constexpr std::array<Paint, 6> kPaints{{{"pink", 0x8c1238},
                                          {"blue", 0x1a449c},
                                          {"green", 0x1b6e30},
                                          {"purple", 0x4d1e92},
                                          {"orange", 0xa84800},
                                          {"grey", 0x6a5a62}}};
  return kPaints[static_cast<std::size_t>(hue)];
}

// "button" with Hue::kGreen gives "ui/button_green", so each painted shape needs a sprite named
// this way for the hues it is used with.
std::string Painted(std::string_view shape, Hue hue) {
  return "ui/" + std::string(shape) + "_" + PaintOf(hue).name;
}

Label& AddLabel(SceneObject& parent, std::string text, Vec2 position, const TextStyle& style, Vec2 box) {
  Label& label = AddGroup(parent, "Label", position).Add<Label>(std::move(text), style);
  label.box = box;
  return label;
}

// The caller adds the tracks to the returned clip.
AnimationClip& AddEndlessClip(SceneObject& object, std::string name, float seconds) {
  Animation& animation = object.Add<Animation>();
  animation.play_on_enable = true;
  AnimationClip& clip = animation.AddClip(std::move(name), seconds).Looping();
  // On an object already in view, the moment for play_on_enable has passed before the clip exists,
  // so the clip is started by hand.
  if (animation.IsRunning()) animation.Play();
  return clip;
}

// Turns OnEnable into a call of any function. The component keeps the function, so whatever that
// captured by reference must live as long as the object.
class ShowHook final : public Component {
 public:
  explicit ShowHook(std::function<void()> call) : call_(std::move(call)) {}
  void OnEnable() override { call_(); }

 private:
  std::function<void()> call_;
};

void AddToast(SceneObject& root) {
  SceneObject& toast = AddAnchored(root, "Toast", {0, -1});
  toast.sorting_offset = kToastOrder;
  // Only the bubble is hidden; the object with the Toast component stays active. The bubble's
  // middle is 60 + 36 = 96 above the screen's edge, so its frame, 48 high, begins at 72 and clears
  // the banner.
  SceneObject& bubble = AsPopup(AddGroup(toast, "Bubble", {0, kBannerHeight + 36}));
  AddFrame(bubble, "ui/pill_dark", {0, 0}, {340, 48});
  Label& label = AddSentence(bubble, "", {0, 0}, {310, 40}, 22);
  // AddSentence writes in dark ink, which would be lost on the dark pill.
  label.style.fill = kWhite;
  toast.Add<Toast>(bubble, label);
}

}  // namespace

SceneObject& BuildUiRoot() {
  SceneObject& root = NewObject("UI Root");
  root.layer = kUiLayer;
  Camera& camera = root.AddChild("Camera").Add<Camera>();
  camera.depth = kUiCameraDepth;
  // The mask must name the root's layer, or this camera would draw nothing of the interface.
  camera.layers = MaskOf(kUiLayer);
  // Added before any panel, so by order alone it would end up beneath them; kToastOrder lifts it
  // above.
  AddToast(root);
  return root;
}

SceneObject& AddGroup(SceneObject& parent, std::string_view name, Vec2 position) {
  return parent.AddChild(name, Vec3(position, 0));
}

SceneObject& AddAnchored(SceneObject& parent, std::string_view name, Vec2 edge) {
  // Edge {-1, 1} gives minus half the design width and plus half its height. ScreenAnchor receives
  // the same edge.
  SceneObject& group = AddGroup(parent, name, edge * Vec2(kDesignWidth, kDesignHeight) / 2.f);
  group.Add<ScreenAnchor>(edge);
  return group;
}

SceneObject& AsPopup(SceneObject& object) {
  object.SetActive(false);
  object.Add<Transition>(Transition::Style::kPop);
  return object;
}

void WhenShown(SceneObject& object, std::function<void()> refresh) {
  object.Add<ShowHook>(std::move(refresh));
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string_view sprite, Vec2 position, float scale) {
  // The child is named after the part behind the slash: "ui/badge" becomes "badge". Without a
  // slash, find returns npos, npos + 1 wraps to 0 and the whole name is kept.
  SpriteRenderer& picture = AddSprite(parent, sprite.substr(sprite.find('/') + 1), Sprite(sprite), position);
  picture.object().SetLocalScale(scale);
  return picture;
}

SpriteRenderer& AddFitted(SceneObject& parent, std::string_view sprite, Vec2 position, float size) {
  SpriteRenderer& picture = AddPicture(parent, sprite, position);
  const Vec2 natural = picture.sprite.size();
  // A sprite of 96 by 64 fitted to 48 is scaled by 0.5 and measures 48 by 32. The 1 in the list
  // prevents a division by zero for a sprite without a size.
  picture.object().SetLocalScale(size / std::max({natural.x, natural.y, 1.f}));
  return picture;
}

SpriteRenderer& AddFrame(SceneObject& parent, std::string_view sprite, Vec2 position, Vec2 size) {
  SpriteRenderer& frame = AddPicture(parent, sprite, position);
  // Size rather than scale, so that the nine-slice corners keep their shape.
  frame.size = size;
  return frame;
}

SpriteRenderer& AddRays(SceneObject& parent, Vec2 position, float diameter, Color color) {
  constexpr float kSecondsPerTurn = 24;
  SpriteRenderer& rays = AddFitted(parent, "ui/rays", position, diameter);
  rays.color = color;
  // A full turn ends on the picture it began with, so the loop shows no jump.
  AddEndlessClip(rays.object(), "Turn", kSecondsPerTurn)
      .Turn(rays.object(), {{0, 0.f}, {kSecondsPerTurn, -360.f}});
  return rays;
}

void AddPulse(SceneObject& object, float growth) {
  // Read once, so set the object's scale before this call; the clip overwrites any later change. A
  // rest scale of 0.8 with growth 0.05 peaks at 0.84 after 0.7 seconds.
  const float rest = object.LocalScale().x;
  AddEndlessClip(object, "Pulse", 1.4f)
      .Scale(object,
             {{0, rest}, {0.7f, rest * (1 + growth), Ease::kInOutSine}, {1.4f, rest, Ease::kInOutSine}});
}

Label& AddHeading(SceneObject& parent, std::string text, Vec2 position, float size, float width,
                  Color outline) {
  // Outline and shadow grow with the type: size 28 has an outline 3 wide and a shadow 1.75 lower.
  const TextStyle style{.size = size,
                        .outline_width = 1 + size / 14,
                        .outline = outline,
                        .shadow_offset = {0, -size / 16},
                        .shadow = outline};
  return AddLabel(parent, std::move(text), position, style, {width, 0});
}

Label& AddCaption(SceneObject& parent, std::string text, Vec2 position, float size, float width,
                  Color color) {
  return AddLabel(parent, std::move(text), position, {.size = size, .fill = color}, {width, 0});
}

Label& AddSentence(SceneObject& parent, std::string text, Vec2 position, Vec2 box, float size) {
  Label& label =
      AddLabel(parent, std::move(text), position, {.font = Font::kSentence, .size = size, .fill = kInk}, box);
  label.wrap = true;
  return label;
}

Label& AddPill(SceneObject& parent, std::string_view name, std::string_view icon, Vec2 position,
               float width) {
  SceneObject& pill = AddGroup(parent, name, position);
  AddFrame(pill, "ui/pill", {0, -1}, {width, 52});
  // The icon takes 34 units from the text, whose middle moves right by half of that. A pill 150
  // wide leaves 88 for the text with an icon and 122 without.
  const float icon_room = icon.empty() ? 0 : 34;
  if (!icon.empty()) AddFitted(pill, icon, {24 - width / 2, 0}, 46);
  return AddCaption(pill, "", {icon_room / 2, 0}, 24, width - icon_room - 28);
}

Label& AddBadge(SceneObject& parent, std::string_view name, Vec2 position) {
  SceneObject& badge = AddGroup(parent, "Badge", position);
  AddPicture(badge, "ui/badge", {0, 0});
  Label& label = AddCaption(badge, "", {0, 1}, 17, 21, kWhite);
  // Replaces the name "Label" that every label gets, so that a search by name finds the text
  // itself.
  label.object().name = name;
  return label;
}

Button& AddBareButton(SceneObject& parent, std::string_view name, Vec2 position, Vec2 size,
                      Button::Action action) {
  // The maximum is taken for each side: {30, 80} becomes {56, 80}. This is the touch area only and
  // does not enlarge the art.
  return AddGroup(parent, name, position).Add<Button>(glm::max(size, kLeastTouchSize), std::move(action));
}

Button& AddButton(SceneObject& parent, std::string_view name, const ButtonLook& look, Vec2 position,
                  Button::Action action) {
  Button& button = AddBareButton(parent, name, position, {look.width, kButtonHeight}, std::move(action));
  SceneObject& face = button.face();
  // The art reaches past the touch area: a button 220 wide takes touches on 220 by 64 and shows a
  // frame of 228 by 80.
  AddFrame(face, Painted("button", look.hue), {0, 0}, {look.width + 8, 80});
  // At width 220 the text gets 136 units beside an icon and 172 without one.
  const float icon_room = look.icon.empty() ? 0 : 36;
  if (!look.icon.empty()) AddFitted(face, look.icon, {38 - look.width / 2, kFaceLift}, 44);
  AddHeading(face, look.text, {icon_room / 2, kFaceLift + 1}, 28, look.width - icon_room - 48,
             Rgb(PaintOf(look.hue).outline));
  return button;
}

Button& AddRoundButton(SceneObject& parent, std::string_view name, std::string_view glyph, Hue hue,
                       Vec2 position, Button::Action action) {
  Button& button = AddBareButton(parent, name, position, Vec2(kRoundButtonSize), std::move(action));
  AddPicture(button.face(), Painted("round", hue), {0, 0});
  // A fixed name in place of the sprite's own, so that the glyph can be found whichever picture it
  // shows.
  AddFitted(button.face(), glyph, {0, kFaceLift}, 48).object().name = "Glyph";
  return button;
}

Button& AddTileButton(SceneObject& parent, std::string_view name, std::string_view picture, Vec2 position,
                      Button::Action action) {
  Button& button = AddBareButton(parent, name, position, Vec2(kRoundButtonSize), std::move(action));
  AddPicture(button.face(), "ui/tile", {0, 0});
  AddFitted(button.face(), picture, {0, 2}, 50);
  return button;
}

SceneObject& AddDim(SceneObject& parent, std::string_view name) {
  SceneObject& dim = AddGroup(parent, name);
  dim.SetActive(false);
  dim.Add<Transition>(Transition::Style::kFade);
  // The widget takes the touches, while the frame below does the darkening.
  dim.Add<Widget>();
  AddFrame(dim, "ui/blank", {0, 0}, Vec2(Widget::kBoundless)).color = Rgb(0x241a4a, 0.68f);
  return dim;
}

Panel AddPanel(SceneObject& parent, std::string_view name, std::string title, Vec2 size, Hue ribbon) {
  constexpr float kShadowMargin = 16;
  SceneObject& panel = AsPopup(AddGroup(parent, name));
  panel.Add<Widget>(size);
  // The sprite includes a shadow 16 wide on each side. A panel of 400 by 320 gets a frame of 432
  // by 352, while its widget keeps to 400 by 320.
  AddFrame(panel, "ui/panel", {0, 0}, size + 2 * kShadowMargin);
  SceneObject& banner = AddGroup(panel, "Ribbon", {0, size.y / 2 - 8});
  // A panel 380 wide has the ribbon at its natural size. Below 266 it shrinks no further, and one
  // 420 wide stops at 1.08 instead of 1.105.
  banner.SetLocalScale(std::clamp(size.x / 380, 0.7f, 1.08f));
  AddPicture(banner, Painted("ribbon", ribbon), {0, 0});
  return {panel, AddHeading(banner, std::move(title), {0, 8}, 34, 260, Rgb(PaintOf(ribbon).outline)), size};
}

Button& AddCloseButton(const Panel& panel, Button::Action action) {
  // The panel converts to its object here. For 400 by 320 the button's middle is at {184, 162},
  // just above the panel's upper edge.
  Button& button = AddBareButton(panel, "ButtonClose", panel.size / 2.f - Vec2(16, -2),
                                 Vec2(kRoundButtonSize), std::move(action));
  AddPicture(button.face(), "ui/round_orange", {0, 0}, 0.82f);
  AddPicture(button.face(), "ui/glyph_close", {0, 2}, 0.82f);
  return button;
}

ProgressBar& AddProgressBar(SceneObject& parent, std::string_view name, Vec2 position, float width,
                            std::string_view fill) {
  SceneObject& bar = AddGroup(parent, name, position);
  // The track shows 4 units around the filling on every side. Both children get fixed names, by
  // which BuildComboBar finds them.
  AddFrame(bar, "ui/bar_track", {0, 0}, {width + 8, 24}).object().name = "Track";
  SpriteRenderer& filling = AddPicture(bar, fill, {0, 0});
  filling.object().name = "Fill";
  return bar.Add<ProgressBar>(filling, Vec2(width, 16));
}

ScrollView& AddScrollView(SceneObject& parent, std::string_view name, Vec2 position, Vec2 size,
                          float length) {
  SceneObject& window = AddGroup(parent, name, position);
  window.Add<ClipArea>(size);
  const float top = size.y / 2;
  // The content's origin starts at the window's top edge. With a window 300 high and a column of
  // 700 it travels from 150 to 550, where the column's end meets the window's bottom at -150.
  return window.Add<ScrollView>(size, AddGroup(window, "Content", {0, top}), top, length - top);
}

}  // namespace orbly
