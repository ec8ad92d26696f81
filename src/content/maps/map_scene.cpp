/*
 * Registers one scene per chapter, whose builder makes the level world first because the play
 * panel, built last, takes the world which that step returns.
 */
#include "content/maps/map_scene.h"

#include "content/maps/level_map_world.h"
#include "content/maps/map_play_panel.h"
#include "content/ui/map_screen.h"
#include "model/chapters.h"

namespace orbly {

void RegisterMapScenes(Resources& resources) {
  for (const Chapter& chapter : kChapters) {
    resources.AddScene(chapter.scene, [&chapter] {
      const LevelMapWorld world = BuildLevelMapWorld(chapter);
      BuildMapScreen(chapter);
      BuildMapPlayPanel(world);
    });
  }
  RegisterPlayPanelPictures(resources);
}

}  // namespace orbly
