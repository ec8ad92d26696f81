#pragma once

#include <string>
#include <string_view>

#include "driver/memory_level.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "play/bubble_manager.h"
#include "support/game_test.h"

namespace orbly {

/// A level that exists only in a test's memory.
using TestLevel = MemoryLevel;

/// A test that plays small levels in the real play scene, by touches.
class PlayTest : public GameTest {
 protected:
  /// Opens the play scene on `level`; its intro has just begun.
  void Open(const TestLevel& level);
  /// The same, and waits until the player may shoot.
  void Start(const TestLevel& level);
  /// Waits until the player may shoot, or the level is paused or over, or there is nothing left to shoot.
  void WaitForTurn();

  /// Taps a point of the world; the shot is then on its way.
  void FireAt(Vec2 point);
  /// The same, and waits for the next turn.
  void ShootAt(Vec2 point);
  /// Shoots straight at where a cell of the main board is.
  void ShootAtCell(Index cell);
  /// Makes the loaded shooter this colour.
  static void LoadColor(BubbleKind color);

  /// Waits until the panel is up; false when it does not come within `within` seconds.
  bool Shows(std::string_view panel, float within = 15);
  /// Taps a button of a panel that has had a second to come up, and gives it a second to act.
  void Choose(std::string_view button);
  /// Shoots straight up and waits for the win panel.
  void Win();

  static BubbleManager& level() { return *Ref<BubbleManager>(BubbleManager::Find()); }
  static GameDataManager& data() { return *GameDataManager::Instance(); }
  /// `None` for an empty cell of the main board.
  static BubbleKind KindAt(Index cell);
  /// Every bubble of `board` knows its cell and stands on it, however the board has turned or swung.
  static void ExpectBubblesOnTheirCells(const Board& board);
};

}  // namespace orbly
