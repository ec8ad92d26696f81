#include "content/maps/level_map_world.h"

#include "content/maps/landscape.h"
#include "platform/render/camera.h"

namespace orbly {

void BuildLevelMapWorld(const Chapter& chapter) {
  NewObject("Map Camera").Add<Camera>().background = LookOf(chapter).sky;
  BuildLandscape(chapter, NewObject("Landscape"));
}

}  // namespace orbly
