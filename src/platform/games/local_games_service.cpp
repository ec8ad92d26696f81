/*
 * Plays the part of an online games service on the device itself. Activate has to come before
 * SignIn's deferred step runs, and both ShowLeaderboard and ReportScore need a signed-in player to
 * have an effect. ReportScore keeps the best score of each leaderboard in Prefs, from where
 * ShowLeaderboard hands it to a new LeaderboardScreen to rank.
 */
#include "platform/games/local_games_service.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/render/label.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"
#include "platform/storage/prefs.h"
#include "platform/ui/overlay.h"

namespace orbly {
namespace {

std::string ScoreKey(const std::string& leaderboard_id) {
  return "LocalLeaderboard." + leaderboard_id;
}

}  // namespace

void LocalGamesService::SignIn(Completion on_done) {
  Scheduler::Get().After(*this, 0, [this, on_done] {
    // Checked when the scheduled call runs, so an Activate that follows SignIn before then still
    // counts.
    if (active_) player_id_ = Settings::Get().Text("games.player_id", "local-player");
    if (debug_log_) Log::Debug("Local games service: {}", IsSignedIn() ? "signed in" : "no player");
    on_done(IsSignedIn());
  });
}

void LocalGamesService::ShowLeaderboard() {
  if (!IsSignedIn()) return;
  SceneObject& screen = *Instantiate(Template(kLeaderboardTemplate), {.parent = &OverlayCanvas()});
  screen.Get<LeaderboardScreen>()->ShowRanking(Prefs::Get().GetInt(ScoreKey(leaderboard_id_)));
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboard_id,
                                    Completion on_done) {
  const bool accepted = IsSignedIn() && score <= std::numeric_limits<int>::max();
  const std::string key = ScoreKey(leaderboard_id);
  // While signed in, a lower score is accepted too but changes nothing: with 100 stored, 80
  // reports success and 100 stays.
  if (accepted && score > Prefs::Get().GetInt(key)) Prefs::Get().SetInt(key, static_cast<int>(score));
  Scheduler::Get().After(*this, 0, [on_done, accepted] { on_done(accepted); });
}

void LeaderboardScreen::ShowRanking(int player_score) {
  struct Entry {
    const char* name;
    int score;
    bool is_player = false;
  };
  std::array<Entry, kRows> entries{{{"You", player_score, true},
                                    {"Marmalade", 420},
                                    {"Pickles", 236},
                                    {"Biscuit", 104},
                                    {"Mochi", 37},
                                    {"Pebble", 8}}};
  // The sort is stable and the player is listed first, so a tie puts the player above the rival: a
  // score of 236 comes second, over Pickles.
  std::ranges::stable_sort(entries, std::greater(), &Entry::score);
  // Needs `rows` to hold at least kRows entries beforehand.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    rows[i].name->text = entries[i].name;
    rows[i].score->text = entries[i].score > 0 ? std::to_string(entries[i].score) : "-";
    rows[i].highlight->SetActive(entries[i].is_player);
  }
}

}  // namespace orbly
