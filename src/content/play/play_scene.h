#pragma once

namespace orbly {

class Resources;

/// The pressure level's line: the level is lost when the lower edge of the board's lowest row passes below
/// it.
inline constexpr float kPressureLineY = -165;

/// The scene "MainPlayScene", the level backgrounds and the pressure level's line and ceiling.
void RegisterPlayScene(Resources& resources);

}  // namespace orbly
