#pragma once

namespace orbly {

/// A level's goal. The values are those of the settings files.
enum class GameType : int {
  kNone = 0,
  kTimed = 1,
  kTopClearing = 2,
  kRescue = 3,
  kRotatingMonster = 4,
  kMonsterDrop = 5,
  kPressure = 6,
  kEnergyCore = 7,
  kTigerDrop = 51,
  kDragonDrop = 52,
};

/// A mode that the settings files may name.
constexpr bool IsGameType(int value) {
  return (value >= static_cast<int>(GameType::kTimed) && value <= static_cast<int>(GameType::kEnergyCore)) ||
         value == static_cast<int>(GameType::kTigerDrop) || value == static_cast<int>(GameType::kDragonDrop);
}

/// The sub-board that stands on a level's anchor cells. The values are those of the settings files.
enum class BoardVariant : int { kPlain = 0, kRotating = 1, kHangingBox = 2 };

/// Played on the board that turns around its centre.
constexpr bool IsRoundBoard(GameType type) {
  return type == GameType::kRotatingMonster || type == GameType::kEnergyCore;
}

/// Played above the pots and pens.
constexpr bool IsMonsterDrop(GameType type) {
  return type == GameType::kMonsterDrop || type == GameType::kTigerDrop || type == GameType::kDragonDrop;
}

constexpr bool HasUnlimitedShots(GameType type) {
  return type == GameType::kTimed || type == GameType::kPressure;
}

constexpr bool CountsShots(GameType type) {
  return type == GameType::kTopClearing || type == GameType::kRescue || IsRoundBoard(type) ||
         IsMonsterDrop(type);
}

}  // namespace orbly
