#pragma once

#include "platform/base/math.h"

namespace orbly {

class Engine;
class Resources;
class SceneObject;

/// Registers the views of the house ads, of the test ads and of the leaderboard.
void RegisterAds(Resources& resources);

/// Hands the engine the local stand-ins of both advertising networks and of the games service. This is the
/// one place where real ones would be plugged in.
void ProvideStandIns(Engine& engine);

/// Adds the advertising front and the house ads to the boot scene. An engine that was given no advertising
/// networks gets neither, and the game runs without ads.
void AddAdvertising();

/// The map's round "ButtonSignIn", which signs the player in and opens the leaderboard.
SceneObject& AddSignInButton(SceneObject& parent, Vec2 position);

/// "ButtonHouseAd", 320 by 96 units, for the title's more-games panel: it shows the icon and name of the
/// fullscreen house ad, and opens that ad. Without one it says that more games are coming.
SceneObject& AddHouseAdRow(SceneObject& parent, Vec2 position);

}  // namespace orbly
