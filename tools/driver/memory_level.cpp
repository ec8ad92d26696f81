/*
 * Feeds a level to the game as text resources, under the names its files would have, and then
 * opens the play scene on it. The resources and the level number must be in place before the scene
 * opens, because opening also runs its first frame.
 */
#include "driver/memory_level.h"

#include <fmt/core.h>

#include "model/chapters.h"
#include "model/commondata.h"
#include "model/levels.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "screens/level/panel_guide.h"

namespace orbly {

void AddMemoryLevel(const MemoryLevel& level) {
  Resources& resources = Resources::Get();
  const std::string file = std::to_string(LevelFileNumber(level.number));
  resources.AddText(kSettingsFilePrefix + file,
                    fmt::format("{}\nmode {}\ntarget {}\nvariant {}\n", level.shots,
                                static_cast<int>(level.type), level.target, static_cast<int>(level.variant)));
  resources.AddText(kGridFilePrefix + file, level.grid);
  if (!level.sub_grid.empty()) resources.AddText(kSubBoardFilePrefix + file, level.sub_grid);
}

void MarkEveryTutorialSeen() {
  for (int panel = 1; panel <= PanelGuide::kPanels; ++panel) Prefs::Get().SetInt(G::guide(panel), 1);
}

void OpenMemoryLevel(GameDriver& game, const MemoryLevel& level) {
  // Asking for a tutorial does not clear the marks, so panels marked as seen earlier stay that
  // way.
  if (!level.tutorial) MarkEveryTutorialSeen();
  Resources::Get().SetTextFolder("");
  AddMemoryLevel(level);
  Commondata.level_number = level.number;
  game.Open("MainPlayScene");
}

}  // namespace orbly
