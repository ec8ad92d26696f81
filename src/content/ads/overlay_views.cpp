/*
 * Supplies the shared pieces of the overlay views: the set-up of a banner or modal view, areas
 * that follow the screen's shape, and small ad decorations. MakeBanner and MakeModal turn a bare
 * object into a view, and the other helpers add children to it and return them for further
 * changes. PlayClick needs a live AudioManager.
 */
#include "content/ads/overlay_views.h"

#include "platform/ui/overlay.h"
#include "platform/ui/transition.h"
#include "services/audio_manager.h"
#include "services/house_ads/ui_position_native.h"

namespace orbly {

void PlayClick() {
  AudioManager::Instance()->PlaySound(AudioClip("btn_click"));
}

RectTransform& MakeBanner(SceneObject& view, Vec2 size) {
  view.Add<SpriteRenderer>(Sprite("ads/strip"));
  view.Add<Widget>();
  view.Add<Transition>(Transition::Style::kFade);
  return view.Add<RectTransform>().SetSize(size);
}

void MakeModal(SceneObject& view, std::function<void()> close) {
  constexpr int kAboveBanners = 100;
  // The offset lifts the whole view over the banners, which share the overlay canvas.
  view.sorting_offset = kAboveBanners;
  view.Add<Widget>();
  view.Add<RectTransform>().Fill();
  view.Add<Transition>(Transition::Style::kFade);
  view.Add<BackKeyCatcher>(std::move(close));
}

SpriteRenderer& AddBackdrop(SceneObject& parent, std::string_view sprite) {
  SpriteRenderer& backdrop = AddSprite(parent, "Backdrop", Sprite(sprite));
  backdrop.object().Add<RectTransform>().Fill();
  return backdrop;
}

SceneObject& AddSafeArea(SceneObject& view) {
  SceneObject& area = view.AddChild("SafeArea");
  UIPositionNative& position = area.Add<UIPositionNative>();
  // The positioner works from the canvas rectangle and its scaler, and adjusts the area's own
  // rectangle, which starts out filling the view.
  position.RectCavas = OverlayCanvas().Get<RectTransform>();
  position.UIScaler = OverlayCanvas().Get<CanvasScaler>();
  position.ContainerUI = area.Add<RectTransform>().Fill();
  return area;
}

// The point {1, 1} with offset {-46, -46} is 46 units in from the top right corner. Children are
// then placed relative to that spot.
SceneObject& AddPinned(SceneObject& parent, Vec2 point, Vec2 offset) {
  return parent.AddChild("Pinned").Add<RectTransform>().PinTo(point, offset).object();
}

void AddAdTag(SceneObject& parent, std::string text, Vec2 position, float width) {
  AddFrame(parent, "ads/pill", position, {width, 24}).color = Rgb(0xffd23c);
  // The text gets 8 units less than the pill, 4 on each side.
  AddSentence(parent, std::move(text), position + Vec2(0, 1), {width - 8, 24}, 16);
}

SpriteRenderer& AddAppIcon(SceneObject& parent, Vec2 position, float side) {
  SpriteRenderer& icon = AddSprite(parent, "Icon", Sprite("ads/stock_icon"), position);
  // An explicit size, so the icon's side does not depend on the stock picture's dimensions.
  icon.size = Vec2(side);
  return icon;
}

// It has no handler of its own; the tap belongs to the button it is placed on.
SceneObject& AddCallToAction(SceneObject& parent, std::string text, Vec2 position, float width) {
  SceneObject& call = AddGroup(parent, "CallToAction", position);
  AddFrame(call, "ads/action", {0, 0}, {width, 44});
  AddHeading(call, std::move(text), {0, 2}, 20, width - 24, Rgb(0x1d7a35));
  return call;
}

}  // namespace orbly
