#pragma once

#include <array>
#include <functional>

#include "platform/render/sprite_renderer.h"

namespace orbly {

// The music and sound switches, as the title and the map keep them.

/// Reads both switches from the preferences store into `Commondata`.
void LoadSwitches();
/// Between G::open and G::close; any other value stays as it is.
void FlipSwitch(int& value);
/// Flips the music switch and stores it: stops the music, or starts it again with `play_music`.
void ToggleMusicSwitch(const std::function<void()>& play_music);
/// Flips the sound switch and stores it.
void ToggleSoundSwitch();
/// Sprite [0] for a switch that is on, [1] for one that is off; any other value leaves the icon alone.
void ShowSwitch(SpriteRenderer& icon, int value, const std::array<Sprite, 2>& sprites);

}  // namespace orbly
