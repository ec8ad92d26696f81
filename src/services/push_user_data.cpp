/*
 * Reports the level reached to the games service, skipping levels already sent in this run.
 */
#include "services/push_user_data.h"

#include "model/commondata.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/games/games_service.h"
#include "services/service_settings.h"

namespace orbly {

std::vector<std::string> PushUserData::googleLoaderBoardId() {
  return {ServiceSettings().leaderboard_id};
}

void PushUserData::Leaderboards() {
  GamesService* games = Engine::Get().Service<GamesService>();
  if (!games || !games->IsSignedIn() || Commondata.level_number <= mHighestPostedLevel) return;
  // Recorded before the result is known, so a failed post is not repeated until a higher level is
  // reached.
  mHighestPostedLevel = Commondata.level_number;
  games->ReportScore(Commondata.level_number, googleLoaderBoardId().front(),
                     [](bool succeeded) { Log::Debug("Push Level {}", succeeded ? "Success" : "Failed"); });
}

}  // namespace orbly
