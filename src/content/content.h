#pragma once

#include <string_view>

namespace orbly {

class Resources;

/// The application's first scene.
inline constexpr std::string_view kBootScene = "BootScene";

/// Registers every scene and object template of the game, and where its level files lie.
void RegisterContent(Resources& resources);

}  // namespace orbly
