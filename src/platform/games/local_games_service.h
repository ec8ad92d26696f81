#pragma once

#include <string_view>
#include <vector>

#include "platform/games/games_service.h"
#include "platform/scene/component.h"

namespace orbly {

class Label;

/// The template that the game must register; it carries a LeaderboardScreen.
inline constexpr std::string_view kLeaderboardTemplate = "Games/Leaderboard";

/// Stands in for Google Play Games services. The player's id is the setting "games.player_id" (empty: signing
/// in fails), and the best score lies in the preferences.
class LocalGamesService final : public GamesService, public Tracked {
 public:
  void EnableDebugLog() override { debug_log_ = true; }
  void Activate() override { active_ = true; }
  void SetDefaultLeaderboard(const std::string& leaderboard_id) override { leaderboard_id_ = leaderboard_id; }
  bool IsSignedIn() const override { return !player_id_.empty(); }
  void SignIn(Completion on_done) override;
  std::string PlayerId() const override { return player_id_; }
  void ShowLeaderboard() override;
  void ReportScore(std::int64_t score, const std::string& leaderboard_id, Completion on_done) override;

 private:
  bool debug_log_ = false;
  bool active_ = false;
  std::string leaderboard_id_;
  std::string player_id_;
};

/// The stand-in's leaderboard: the player ranked among a few sample rivals.
class LeaderboardScreen final : public Component {
 public:
  static constexpr int kRows = 6;

  struct Row {
    Ref<Label> name;
    Ref<Label> score;
    Ref<SceneObject> highlight;  ///< Shown in the player's row.
  };

  void ShowRanking(int player_score);

  std::vector<Row> rows;  ///< `kRows` of them, best first.
};

}  // namespace orbly
