#pragma once

#include <optional>
#include <string>

#include "loopback_server.h"
#include "record_store.h"
#include "services/service_settings.h"

namespace orbly {

/// The house-ad server and the cloud-save service, each running if the settings place it on this machine.
struct LocalServices {
  /// Throws `std::runtime_error` when a port is taken or the database cannot be used.
  LocalServices(const ServiceSettings& settings, const std::string& database_file);

  RecordStore store;
  std::optional<LoopbackServer> house_ads;
  std::optional<LoopbackServer> cloud;
};

}  // namespace orbly
