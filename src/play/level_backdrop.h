#pragma once

namespace orbly {

inline constexpr int kBackgroundCount = 14;

/// Where a level is played and to which tune.
struct LevelBackdrop {
  int background;  ///< The template "Prefabs/BG<background>".
  int music;       ///< The clip "gamebgclip<music>".

  bool operator==(const LevelBackdrop&) const = default;
};

LevelBackdrop BackdropOf(int level);

}  // namespace orbly
