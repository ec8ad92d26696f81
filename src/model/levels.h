#pragma once

#include <optional>
#include <string_view>

#include "model/level_format.h"
#include "model/singleton.h"

namespace orbly {

// The names of a level's text resources are these, followed by its `LevelFileNumber`.
inline constexpr const char* kSettingsFilePrefix = "leveldatashoot";
inline constexpr const char* kGridFilePrefix = "leveldata";
inline constexpr const char* kSubBoardFilePrefix = "leveldataadd";

/// Reads the settings and the main grid of a level. A file outside its format is logged with its name and
/// line.
class Levels : public Singleton<Levels> {
 public:
  static constexpr const char* kTypeName = "Levels";

  /// Puts the level's settings into `Commondata` and `G::rows`, keeps its grid and sets `G::rowsInData`. A
  /// missing file skips its own step; a file outside its format skips both.
  void LoadLevelData(int number);
  /// Entry 0 is the grid of the last `LoadLevelData`; null when it found none, and for any other entry.
  const LevelData* GetLevel(int number) const;
  /// A level's game type, without loading it; `kNone` when its settings cannot be read.
  static GameType loadLevelTarget(int nu);

  void OnStart() override;

 private:
  std::optional<LevelData> level_;
};

/// Reads the sub-board grid of a level, of at most `G::moverows` rows.
class LevelsMove {
 public:
  /// Keeps the level's sub-board grid and sets `G::rowsMoveData`; logs a file that is missing or outside its
  /// format.
  void LoadLevelData(int number);
  /// As `Levels::GetLevel`.
  const LevelDataMove* GetLevel(int number) const;

 private:
  std::optional<LevelDataMove> level_;
};

}  // namespace orbly
