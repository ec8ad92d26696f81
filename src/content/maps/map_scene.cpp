#include "content/maps/map_scene.h"

#include "content/maps/level_map_world.h"
#include "content/ui/map_screen.h"
#include "model/chapters.h"

namespace orbly {

void RegisterMapScenes(Resources& resources) {
  for (const Chapter& chapter : kChapters) {
    resources.AddScene(chapter.scene, [&chapter] {
      BuildLevelMapWorld(chapter);
      BuildMapScreen(chapter);
    });
  }
}

}  // namespace orbly
