/*
 * Handles the sign-in button: a signed-in player gets the leaderboard, anyone else goes through
 * Authenticate first. A successful sign-in passes the player's id to the cloud save, has it fetch
 * the user's data, and then opens the leaderboard.
 */
#include "services/google_login.h"

#include "model/commondata.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/games/games_service.h"
#include "services/audio_manager.h"
#include "services/push_user_data.h"
#include "services/user_save_controller.h"

namespace orbly {
namespace {

void OnPlayerConnected(const std::string& player_id) {
  Log::Debug("PlayerID == {}", player_id);
  if (UserSaveController* cloud = UserSaveController::Instance()) {
    // Set before GetUserData, so that the request can go by the new id.
    cloud->UserID = player_id;
    cloud->GetUserData();
  }
}

void WarnOfFailure() {
  Log::Warning("Failed to sign in with Google Play Games.");
}

}  // namespace

void GoogleLogin::buttonClicked() {
  if (Commondata.IsMouseOverUI()) return;
  AudioManager::Instance()->PlaySound(btn_click);
  // Tested after the sound, so a tap under an open panel clicks but does nothing more.
  if (Commondata.UI_panel_show) return;
  GamesService* games = Engine::Get().Service<GamesService>();
  games && games->IsSignedIn() ? games->ShowLeaderboard() : Authenticate();
}

void GoogleLogin::Authenticate() {
  GamesService* games = Engine::Get().Service<GamesService>();
  if (!games) return WarnOfFailure();
  if (games->IsSignedIn()) return Log::Warning("Ignoring repeated call to Authenticate().");
  games->EnableDebugLog();
  games->Activate();
  // ShowLeaderboard is called without an id, so the default is set before signing in. The list
  // must hold at least one id.
  games->SetDefaultLeaderboard(PushUserData::googleLoaderBoardId().front());
  games->SignIn([games](bool succeeded) {
    if (!succeeded) return WarnOfFailure();
    Log::Debug("Login successful!");
    OnPlayerConnected(games->PlayerId());
    games->ShowLeaderboard();
  });
}

}  // namespace orbly
