#pragma once

#include "play/level_hud.h"
#include "play/level_panels.h"

namespace orbly {

class Resources;

struct LevelUi {
  LevelHud& hud;
  LevelPanels& panels;
};

/// The "UI Root" of the play scene: the head-up display, the intro and every panel.
LevelUi BuildLevelUi();

/// The templates that the head-up display spawns.
void RegisterLevelUi(Resources& resources);

}  // namespace orbly
