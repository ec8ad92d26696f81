#pragma once

#include "model/chapters.h"
#include "screens/map/camera_move.h"
#include "screens/map/dogpath.h"
#include "screens/map/level_button.h"

namespace orbly {

/// What the map's panels are joined to.
struct LevelMapWorld {
  CameraMove& view;
  Dogpath& avatar;
  MapBubbtonTextureChange& buttons;
};

/// The 3D side of a chapter map: its landscape, level buttons, avatar and the view that follows them.
LevelMapWorld BuildLevelMapWorld(const Chapter& chapter);

}  // namespace orbly
