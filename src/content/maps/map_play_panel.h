#pragma once

#include "content/maps/level_map_world.h"

namespace orbly {

class Resources;

/// The play panel of a chapter map, above the map screen, joined to the map's buttons and avatar. The
/// no-hearts ("PanelNoHeart") and completion ("PanelComplete") panels of the map screen are joined too when
/// the scene has them.
void BuildMapPlayPanel(const LevelMapWorld& world);

/// The panel's pictures of the goals, "PanelPlay/Type1" to "PanelPlay/Type52".
void RegisterPlayPanelPictures(Resources& resources);

}  // namespace orbly
