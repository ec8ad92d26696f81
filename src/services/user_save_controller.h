#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/singleton.h"
#include "services/user_profile.h"

namespace orbly {

/// What the cloud client needs of a map. The client looks for a component that implements it.
class RecoverHost {
 public:
  /// Offers to restore the cloud record; the panel's confirm button calls `UserSaveController::RecoverSet`.
  virtual void ShowRecoverPanel() = 0;
  /// Hides the banners.
  virtual void DestroyAdsView() = 0;

 protected:
  ~RecoverHost() = default;
};

/// The client of the cloud-save service. Nothing is retried, and the player never hears of a failure.
class UserSaveController final : public Singleton<UserSaveController> {
 public:
  static constexpr const char* kTypeName = "UserSaveController";

  /// Fetches the record of `UserID`. Creates it if there is none, and offers it if it is ahead of the device.
  void GetUserData();
  /// Uploads the player's progress, if `IsLogin`.
  void UpdateUserData();
  /// Writes the record that was offered into the player's data, all or nothing, and reloads the scene.
  void RecoverSet();

  std::string UserID;     ///< The player's id at the games service.
  bool IsLogin = false;   ///< The record exists on the service.
  int DownLoadLevel = 0;  ///< The level of the record that was fetched.

 private:
  const std::string& NeedUserName();
  UserProfile ProfileOfDevice();
  /// Sends the find request; `on_found` is called only for a well-formed reply.
  void FindRecord(std::function<void(const FindReply&)> on_found);
  void CreateRecord();
  void OfferIfAhead(const CloudProgress& progress);

  std::string UserName;
  std::optional<CloudProgress> jsonRecover;  ///< The record on offer, already checked.
};

}  // namespace orbly
