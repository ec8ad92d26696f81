#pragma once

#include "model/chapters.h"

namespace orbly {

class MainMenu;
class SceneObject;

/// The flat side of a chapter map: `MainMenu` with its top bar, buttons and panels, in the scene's "UI Root".
/// The map's own side finds them through `MainMenu::Find()`: the dim background `planbg` and the no-hearts
/// panel `NoLivesPanel`; its play panel is the object "PanelPlay".
void BuildMapScreen(const Chapter& chapter);

/// The task list, and the button with its badge that opens it; in map_tasks.cpp.
void BuildTaskButton(SceneObject& column, MainMenu& menu, float y);
SceneObject& BuildTaskPanel(SceneObject& root, MainMenu& menu);

}  // namespace orbly
