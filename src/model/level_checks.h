#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace orbly {

// Two tools for whoever writes level files: add one to an object of any scene and read the log.

/// Checks that the grid and settings files numbered from `StartLevel` up to, not including, `EndLevel` exist.
class TestLoadLevel : public Component {
 public:
  int StartLevel = 1;
  int EndLevel = 100;

  void OnStart() override;

 private:
  void CheckFiles(const char* prefix, const char* found, const char* missing) const;
};

/// Loads one level after another and notes on which of them each cell code first occurs.
class TestLevelState : public Component {
 public:
  std::vector<int> SpecialBall;   ///< The codes, in the order they were met.
  std::vector<int> SpecialLevel;  ///< The level of each.
  std::string LevelData;          ///< A line "<level>_<code>" for the first new code of each level.

  void OnStart() override;

 private:
  void Survey(int level);
};

}  // namespace orbly
