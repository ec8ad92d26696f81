#pragma once

#include <array>

#include "model/constants.h"

namespace orbly {

/// A run of levels that share a map.
struct Chapter {
  int number;
  int first_level;
  int last_level;
  const char* scene;

  constexpr int LevelCount() const { return last_level - first_level + 1; }
};

inline constexpr std::array<Chapter, 5> kChapters{{
    {1, 1, 105, "MainMenuScene"},
    {2, 106, 203, "MainMenuScene2"},
    {3, 204, 303, "MainMenuScene3"},
    {4, 304, 408, "MainMenuScene4"},
    {5, 409, G::GameMaxLevel, "MainMenuScene5"},
}};

/// The chapter that holds `level`; the nearest one for a number outside them all.
constexpr const Chapter& ChapterOf(int level) {
  for (const Chapter& chapter : kChapters) {
    if (level <= chapter.last_level) return chapter;
  }
  return kChapters.back();
}

/// The map that a player reaches after `level`: the one that holds the level following it.
constexpr const Chapter& ChapterAfter(int level) {
  return ChapterOf(level + 1);
}

/// The number in the names of a level's files. Numbers 101 to 200 are not used.
constexpr int LevelFileNumber(int level) {
  return level > 100 ? level + 100 : level;
}

}  // namespace orbly
