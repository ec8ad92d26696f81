#pragma once

namespace orbly {

class Resources;

/// The scene "MainPlayScene", the level backgrounds and the pressure level's line and ceiling.
void RegisterPlayScene(Resources& resources);

}  // namespace orbly
