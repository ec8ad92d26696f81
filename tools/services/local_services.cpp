/*
 * Starts a server for each service that the settings place on this machine; both use the one
 * store, which is declared before them and therefore destroyed only after their threads have
 * stopped.
 */
#include "local_services.h"

#include "platform/base/assets.h"
#include "routes.h"

namespace orbly {

LocalServices::LocalServices(const ServiceSettings& settings, const std::string& database_file)
    : store(database_file) {
  if (settings.house_ads.IsOnThisMachine()) {
    house_ads.emplace(settings.house_ads.port, [&](httplib::Server& server) {
      AddHouseAdRoutes(server, store, AssetPath("house_ads"));
    });
  }
  if (settings.cloud.IsOnThisMachine()) {
    cloud.emplace(settings.cloud.port,
                  [&](httplib::Server& server) { AddCloudSaveRoutes(server, store, settings.access_key); });
  }
}

}  // namespace orbly
