#pragma once

#include <functional>
#include <string>

#include "content/ui/kit.h"
#include "platform/scene/resources.h"
#include "platform/ui/rect_transform.h"

// The templates that appear on the overlay canvas, and the pieces that they share.

namespace orbly {

void RegisterHouseAdViews(Resources& resources);
void RegisterTestAdViews(Resources& resources);
void RegisterLeaderboard(Resources& resources);

void PlayClick();

/// Makes `view` a cream strip that keeps touches from the game.
RectTransform& MakeBanner(SceneObject& view, Vec2 size);

/// Makes `view` fade in over the whole screen, banners included, and keep every touch and the back key from
/// the game. The key calls `close`.
void MakeModal(SceneObject& view, std::function<void()> close);
/// A nine-slice sprite as large as the rectangle of `parent`.
SpriteRenderer& AddBackdrop(SceneObject& parent, std::string_view sprite);
/// A rectangle that covers the screen below any notch, for controls that are pinned to its edges.
SceneObject& AddSafeArea(SceneObject& view);
/// A group that stands `offset` from a point (0 to 1 on each axis) of the rectangle of `parent`.
SceneObject& AddPinned(SceneObject& parent, Vec2 point, Vec2 offset);

/// The yellow label that marks an advertisement as one.
void AddAdTag(SceneObject& parent, std::string text, Vec2 position, float width);
/// A square picture, showing a stock icon until it is given another.
SpriteRenderer& AddAppIcon(SceneObject& parent, Vec2 position, float side);
/// A small green lozenge that invites a tap on the ad around it.
SceneObject& AddCallToAction(SceneObject& parent, std::string text, Vec2 position, float width);

}  // namespace orbly
