#pragma once

#include <string>

#include "model/level_mode.h"

namespace orbly {

/// What outlives a scene change but not the run. There is one, `Commondata`.
struct CrossSceneState {
  // The road between the screens.
  bool game_is_first_loading = true;    ///< No chapter map has been shown yet.
  bool button_is_first_loading = true;  ///< The next map picks its level from the player's data.
  bool rate_is_first_loading = false;
  bool rate_is_loading = false;  ///< The rate prompt is up.
  bool rate_can_loading = false;
  bool UI_panel_show = false;    ///< A title or map panel is open.
  bool dogcan_move = false;      ///< A first win is waiting for the map's avatar to commit it.
  bool isNext = false;           ///< The player chose the next level on the win panel.
  bool IsCompleteLevel = false;  ///< The last level was just left.
  bool isAdsShowed = false;      ///< An interstitial was already shown for this level.

  // The switches, G::open or G::close.
  int game_music = 1;
  int game_sound = 1;

  // The level being played, as its settings file gives it.
  int level_number = 2;
  GameType current_game_type = GameType::kTimed;
  BoardVariant current_game_addType = BoardVariant::kPlain;
  int current_target_quliity = 1;  ///< The target count; seconds in a timed level.
  int current_bull_number = 0;     ///< Shots left besides the one in the shooter.

  // How it is going.
  bool game_is_pause = false;
  bool game_is_end = false;
  bool game_win_or_lose = false;   ///< The last level was won.
  bool moveModeAlive = false;      ///< A sub-board is on the board.
  float current_Fraction = 0;      ///< The score.
  float max_Fraction = 0;          ///< The score that earns three stars.
  int Combo_number = 0;            ///< Chains in a row.
  int Combo_RewardBull = 0;        ///< 1 while the shooter queue owes a reward bubble.
  int current_game_time = 0;       ///< Seconds gone in a timed level.
  int current_game_star = 0;       ///< Stars of the level just won.
  int current_level_add_coin = 0;  ///< Coins that those stars earn.
  bool UI_win_isvisble = false;    ///< The win panel has just opened.
  bool time_model_show = false;    ///< The HUD's clock must start over.

  // Copies of the player's data.
  int current_heart_num = 0;
  int current_clourbull_num = 3;  ///< Colour boosters.
  int current_cleanbull_num = 3;  ///< Clean boosters.

  /// The game's page in the store app; like the next, empty while the setting of its prefix is.
  static std::string apdroidAppUrl();
  /// The game's page in the web store.
  static std::string googleShareUrl();
  static bool IsMouseOverUI();
};

inline CrossSceneState Commondata;

/// Puts everything that lives for a run back to how a new process finds it: `Commondata`, the board sizes of
/// `G` and the colour picker's memory.
void ResetRunState();

}  // namespace orbly
