#pragma once

#include <string>

#include "record_store.h"

namespace httplib {
class Server;
}

namespace orbly {

/// The house-ad server. It takes its ads in turn and serves their pictures from `picture_folder`.
///
///     GET  /api/ad/fullscreen, /api/ad/banner   one ad as JSON
///     GET  /pictures/<name>.png
///     POST /api/ad/<id>/click
void AddHouseAdRoutes(httplib::Server& server, RecordStore& store, const std::string& picture_folder);

/// The cloud-save service. A request whose `key` is not `access_key` is refused with 403.
///
///     GET  /gdata/?key=<key>&name=<name>   {"data": [the record of that name, if any]}
///     POST /gdata/?key=<key>               creates the record in the body
///     PUT  /gdata/<id>/?key=<key>          replaces it
void AddCloudSaveRoutes(httplib::Server& server, RecordStore& store, const std::string& access_key);

}  // namespace orbly
