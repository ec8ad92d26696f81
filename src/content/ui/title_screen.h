#pragma once

namespace orbly {

class Resources;

/// The title scene "MainStartScene", and the boot scene's way there.
void RegisterTitle(Resources& resources);

}  // namespace orbly
