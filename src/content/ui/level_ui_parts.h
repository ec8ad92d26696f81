#pragma once

#include <span>

#include "content/ui/kit.h"
#include "model/level_mode.h"
#include "screens/hud/play_hud.h"
#include "screens/level/level_offers.h"

// What the builders of the play scene's interface ask of each other.

namespace orbly {

/// The middle of the plate on the launcher that shows the shots left.
inline const Vec2 kShotCounter{0, -291};

/// How a game type is put to the player.
struct GoalLook {
  GameType type;
  const char* icon;     ///< Beside the target counter; null without one.
  const char* task;     ///< "{}" stands for the level's target.
  const char* setback;  ///< On the lose panel.
};
std::span<const GoalLook> GoalLooks();

/// The beam across the top: target or clock, score, stars and the level's number.
void BuildTopBar(SceneObject& panel_main, PlayHud& hud);
void BuildComboBar(SceneObject& panel_main, PlayHud& hud);
/// The shot counter, the swap, booster and pause buttons, and the chick.
void BuildControls(SceneObject& panel_main, PlayHud& hud, MainLayerManager& panels, LevelOffers& offers);
void BuildIntro(SceneObject& root, MainLayerManager& panels);
/// Pause, settings, quit and the notices.
void BuildMenuPanels(SceneObject& root, MainLayerManager& panels);
void BuildResultPanels(SceneObject& root, MainLayerManager& panels, LevelOffers& offers);
void BuildOfferPanels(SceneObject& root, MainLayerManager& panels, LevelOffers& offers);

/// The tutorial panels' sequencer, the gift of level 5 and the finger hint; after the intro.
void BuildTutorial(SceneObject& root, MainLayerManager& panels);

void RegisterFlyingStars(Resources& resources);
void RegisterTutorialPanels(Resources& resources);
void RegisterShotGifts(Resources& resources);

/// Golden sparkles that twinkle for ever over `area`.
SceneObject& AddTwinkle(SceneObject& parent, Vec2 position, Vec2 area, float per_second);
/// A ring of golden sparkles, thrown `reach` far each time `object` is shown.
void AddSparkleBurst(SceneObject& object, float reach, float delay = 0);
/// A pill above `panel` that shows the player's coins or hearts.
void AddCoinBalance(const Panel& panel);
void AddHeartBalance(const Panel& panel);
/// The button of a rewarded offer. It hangs below the panel, which so looks whole without it.
Button& AddVideoButton(SceneObject& parent, const Panel& panel, std::string_view name, std::string text,
                       Button::Action action);

}  // namespace orbly
