#pragma once

#include <array>
#include <string>

namespace orbly {

/// The game's constants, and the few board sizes that follow the level being played.
struct G {
  // Board geometry, in world units and cells.
  static constexpr float radius = 21;
  static constexpr int cols = 11;
  static constexpr int movecols = 11;  ///< Cells per row of a sub-board.
  static constexpr int kFixedBoardRows = 250;
  static constexpr int kRoundBoardRows = 11;
  static constexpr int kInitialMoveRows = 50;
  static constexpr int kInitialContentRows = 22;
  static inline int rows = kFixedBoardRows;              ///< Rows of the main board.
  static inline int moverows = kInitialMoveRows;         ///< Rows of a sub-board.
  static inline int rowsInData = kInitialContentRows;    ///< The main board's last row with content.
  static inline int rowsMoveData = kInitialContentRows;  ///< How many rows of a sub-board have content.

  // Aiming, in degrees from the +x axis, and flight, in world units per fixed step.
  static constexpr float shootingMinAngle = 15;
  static constexpr float shootingMaxAngle = 165;
  static constexpr float bubbleSpeed = 22;

  static constexpr int GameMaxLevel = 500;

  // Physics layers.
  static constexpr int DefaultLayer = 0;
  static constexpr int FallLayer = 9;
  static constexpr int ShooterLayer = 11;
  static constexpr int MoveRotateLayer = 18;  ///< The body of the energy core level's board.
  static constexpr int SchemeParkLayer = 19;  ///< A parked shot that scheme pieces can still touch.

  // Scores ("fractions"); the tables are indexed by the combo.
  /// For each bubble of a chain.
  static constexpr std::array<float, 10> destroy_fraction{60, 80, 100, 120, 140, 160, 180, 220, 260, 300};
  /// Once for a chain.
  static constexpr std::array<float, 10> additional_reward{0, 0, 200, 300, 400, 600, 900, 1200, 1400, 1600};
  /// For each bubble that falls.
  static constexpr std::array<float, 10> drops_fraction{150, 200, 250, 300, 450, 500, 550, 600, 650, 700};
  static constexpr float bull_fraction = 275;       ///< For each bubble that a win drops.
  static constexpr float each_bull_fraction = 400;  ///< A bubble's weight in the level's maximum score.

  // Effect ids.
  static constexpr int effect_firework_blue = 0;
  static constexpr int effect_boom2 = 1;  ///< The ordinary pop.
  static constexpr int effect_boom3 = 2;  ///< A bomb's blast.
  static constexpr int effect_firework_orange = 4;
  static constexpr int effect_firework_green = 5;
  static constexpr int effect_firework_red = 6;
  static constexpr int effect_Lightning = 7;  ///< The flash along a row.
  static constexpr int effect_small_firework1 = 8;
  static constexpr int effect_small_firework2 = 9;
  static constexpr int effect_small_firework3 = 10;
  static constexpr int effect_small_firework4 = 11;
  static constexpr int effect_changeColorBull = 12;
  static constexpr int effect_addBull = 13;
  static constexpr int effect_Cover = 15;
  static constexpr int getCleanboom = 19;              ///< A clean booster arrives in the shooter.
  static constexpr int getColorboom = 20;              ///< A colour booster arrives.
  static constexpr int getsmallboom = 21;              ///< A bomb reward arrives.
  static constexpr int getlineboom = 22;               ///< A line reward arrives.
  static constexpr int effect_binboom = 27;            ///< Ice breaks.
  static constexpr int effect_xueboom = 28;            ///< Snow breaks.
  static constexpr int effect_zengjiabushuboom = 29;   ///< Shots are added.
  static constexpr int effect_jianshaobushuboom = 30;  ///< Shots are taken.
  static constexpr int effect_ball_30 = 31;            ///< A splash bubble's splash.
  static constexpr int effect_ball_98 = 32;            ///< The bomb launcher makes bombs.

  // Economy.
  static constexpr int kMaxHearts = 5;
  static constexpr int every_heart_time = 10;  ///< Minutes until a heart comes back.
  static constexpr int price_props = 20;       ///< Coins for a booster.
  static constexpr int price_bubbles = 50;     ///< Coins for more shots or more time.
  static constexpr int price_heart = 100;

  // Keys of the preferences store.
  static constexpr const char* sound_name = "Fizzo_Sound";
  static constexpr const char* music_name = "Fizzo_music";
  static constexpr const char* level_star = "Fizzo_level_star";  ///< Followed by the level's number.
  static constexpr const char* level_name = "Fizzo_level_name";  ///< The highest level won.
  static constexpr const char* count_coin_number = "Fizzo_count_coin_number";
  static constexpr const char* count_heart_number = "Fizzo_count_heart_number";
  static constexpr const char* heart_time = "Fizzo_heart_time";
  static constexpr const char* bull_clour_num = "Fizzo_clour_num";  ///< Colour boosters owned.
  static constexpr const char* bull_clean_num = "Fizzo_clean_num";  ///< Clean boosters owned.
  static constexpr const char* guide_shooter = "guide_shooter_ball";
  static constexpr const char* taskRainbowNumber = "TaskRainNumber";
  static constexpr const char* taskCleanNumber = "TaskCleanNumber";
  static constexpr const char* taskExchangeNumber = "TaskExchangeNumber";
  static constexpr const char* taskShootNumber = "TaskShootNumber";
  static constexpr const char* taskBatterNumber = "TaskBatterNumber";  ///< Combos that reached five.

  /// The key that records that tutorial panel `panel` (1 to 35) was shown.
  static std::string guide(int panel) {
    return "guide_Panel_" + std::to_string(panel) + (panel < 34 ? "_edit" : "edit");
  }

  // Values of the sound and music switches.
  static constexpr int open = 1;
  static constexpr int close = 0;
};

}  // namespace orbly
