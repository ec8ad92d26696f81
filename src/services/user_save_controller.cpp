/*
 * Keeps the player's progress in a cloud record found by a generated user name. GetUserData looks
 * the record up, creates it if there is none, and otherwise offers its progress when the cloud is
 * ahead of the device. An accepted offer is written to the device by RecoverSet. UpdateUserData
 * uploads only once IsLogin is set, and looks the record up again to learn its id.
 */
#include "services/user_save_controller.h"

#include <algorithm>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/base/log.h"
#include "platform/net/http_client.h"
#include "platform/net/url.h"
#include "platform/os/os.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs.h"
#include "services/service_settings.h"

namespace orbly {
namespace {

constexpr int kHttpOk = 200;

/// `record_path` is empty for the whole collection, else an escaped id and a slash.
std::string Address(const std::string& record_path = {}) {
  const ServiceSettings settings;
  // The query is always present, so FindRecord can append "&name=" directly. The access key is
  // part of the result, so the address must stay out of the log as well.
  return settings.cloud.Base() + "/gdata/" + record_path + "?key=" + EscapeUrlComponent(settings.access_key);
}

HttpRequest Upload(HttpMethod method, std::string address, const UserProfile& profile) {
  return {method, std::move(address), {"Content-Type: application/json"}, profile.ToJson()};
}

CloudProgress ProgressOf(const GameDataManager& data) {
  CloudProgress progress{data.getLevelNumber(), data.getCoinCountNumber(), data.getNumClourBull(),
                         data.getNumCleanBull()};
  for (int level = 1; level <= progress.level; ++level) progress.stars.push_back(data.getLevelStar(level));
  return progress;
}

// Stars are written from level 1 upwards for as many as the record holds; later levels keep what
// the device has.
void Write(const CloudProgress& progress, GameDataManager& data) {
  data.setLevelNumber(progress.level);
  data.setCoinCountNumber(progress.coins);
  data.setClourBall(progress.colour_boosters);
  data.setCleanBall(progress.clean_boosters);
  int level = 0;
  for (const int stars : progress.stars) data.setLevelStar(++level, stars);
}

// The map refuses to open a panel while the pointer is over the overlay, where signing in has just put the
// leaderboard.
Routine OfferOnceUncovered() {
  while (Commondata.IsMouseOverUI()) co_await NextFrame();
  // If the scene has no RecoverHost by now, no panel opens and the offer stays in jsonRecover.
  if (RecoverHost* map = FindComponent<RecoverHost>()) map->ShowRecoverPanel();
}

}  // namespace

void UserSaveController::GetUserData() {
  FindRecord([this](const FindReply& found) {
    if (!found.has_record) return CreateRecord();
    // A damaged record is not offered, and the next upload replaces it.
    IsLogin = true;
    if (!found.progress) return Log::Warning("The cloud record is damaged and is ignored");
    OfferIfAhead(*found.progress);
  });
}

void UserSaveController::UpdateUserData() {
  if (!IsLogin) return;
  // The profile is captured now, so progress made while the search is under way waits for the next
  // upload.
  FindRecord([this, profile = ProfileOfDevice()](const FindReply& found) {
    if (found.id.empty()) return;
    SendHttpRequest(*this, Upload(HttpMethod::kPut, Address(EscapeUrlComponent(found.id) + "/"), profile),
                    [](const HttpReply&) {});
  });
}

void UserSaveController::RecoverSet() {
  if (!jsonRecover) return;
  Commondata.button_is_first_loading = true;
  Prefs::Get().Transaction([this] { Write(*jsonRecover, *GameDataManager::Instance()); });
  // Dropped once written, so a second call returns at the top instead of overwriting newer
  // progress.
  jsonRecover.reset();
  if (RecoverHost* map = FindComponent<RecoverHost>()) map->DestroyAdsView();
  LoadScene(ActiveSceneName());
}

const std::string& UserSaveController::NeedUserName() {
  if (UserName.empty()) UserName = fmt::format("G{}@{}.user", UserID, Os::PackageId());
  return UserName;
}

UserProfile UserSaveController::ProfileOfDevice() {
  const ServiceSettings settings;
  UserProfile profile{.name = NeedUserName(),
                      .password = settings.placeholder_password,
                      .email = settings.placeholder_email,
                      .facebookID = settings.placeholder_password};
  CloudProgress progress = ProgressOf(*GameDataManager::Instance());
  // Keeps an upload from lowering the cloud's level when the player has not taken the offer. With
  // 5 on the device and 12 downloaded, 12 is sent with the stars of levels 1 to 5, as those were
  // collected before the level was raised.
  progress.level = std::max(progress.level, DownLoadLevel);
  profile.SetProgress(progress);
  return profile;
}

void UserSaveController::FindRecord(std::function<void(const FindReply&)> on_found) {
  const HttpRequest find{.url = Address() + "&name=" + EscapeUrlComponent(NeedUserName())};
  SendHttpRequest(*this, find, [on_found = std::move(on_found)](const HttpReply& reply) {
    // On another status or an unreadable reply on_found is not called, so a failed search is never
    // mistaken for a missing record and creates none.
    if (reply.status != kHttpOk) return;
    if (const std::optional<FindReply> found = FindReply::Parse(reply.body)) on_found(*found);
  });
}

void UserSaveController::CreateRecord() {
  SendHttpRequest(*this, Upload(HttpMethod::kPost, Address(), ProfileOfDevice()),
                  [this](const HttpReply& reply) {
                    if (reply.status == kHttpOk) IsLogin = true;
                  });
}

void UserSaveController::OfferIfAhead(const CloudProgress& progress) {
  // Remembered even when no offer follows, because ProfileOfDevice uses it as the lower bound for
  // uploads.
  DownLoadLevel = progress.level;
  // Only the level is compared: at equal levels nothing is offered, even if the cloud holds more
  // coins.
  if (GameDataManager::Instance()->getLevelNumber() >= DownLoadLevel) return;
  jsonRecover = progress;
  Run(OfferOnceUncovered());
}

}  // namespace orbly
