/*
 * Serves saved progress over HTTP from a RecordStore. A request has to pass the key check first;
 * its handler then parses the body if the route takes one, calls the store, and turns the outcome
 * into JSON or an error status. Successful requests of all three kinds are written by Answer, so
 * they share one shape.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "routes.h"

namespace orbly {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;

// The password and the other placeholders of a record mean nothing here, and are not kept.
std::optional<SaveRecord> ReadRecord(const Request& request) {
  try {
    const json body = json::parse(request.body);
    return SaveRecord{body.at("name"), body.at("current_level"), body.at("inventory"),
                      body.at("level_score")};
  } catch (const json::exception&) {
    // A missing field, or one that is not a string, throws from the same family as malformed JSON,
    // so all of these end as a 400.
    return std::nullopt;
  }
}

// An unknown name is no error: it gives an empty "data" array. Ids go out as text, so 7 becomes
// "7".
void Answer(Response& response, const std::optional<StoredRecord>& stored) {
  json records = json::array();
  if (stored) {
    records.push_back({{"id", std::to_string(stored->id)},
                       {"name", stored->record.name},
                       {"current_level", stored->record.current_level},
                       {"inventory", stored->record.inventory},
                       {"level_score", stored->record.level_score}});
  }
  response.set_content(json{{"data", records}}.dump(), "application/json");
}

void Find(RecordStore& store, const Request& request, Response& response) {
  Answer(response, store.Find(request.get_param_value("name")));
}

void Create(RecordStore& store, const Request& request, Response& response) {
  const std::optional<SaveRecord> record = ReadRecord(request);
  if (!record) {
    response.status = kBadRequest;
  } else if (const std::optional<std::int64_t> id = store.Create(*record)) {
    Answer(response, StoredRecord{*id, *record});
  } else {
    response.status = kConflict;
  }
}

void Update(RecordStore& store, const Request& request, Response& response) {
  const std::optional<SaveRecord> record = ReadRecord(request);
  // The route admits at most 18 digits, and 999999999999999999 still fits 64 bits, so this cannot
  // overflow.
  const std::int64_t id = std::stoll(request.matches[1]);
  if (!record) {
    response.status = kBadRequest;
  } else if (store.Update(id, *record)) {
    Answer(response, StoredRecord{id, *record});
  } else {
    response.status = kNotFound;
  }
}

}  // namespace

void AddCloudSaveRoutes(httplib::Server& server, RecordStore& store, const std::string& access_key) {
  const auto with_key = [&](void (*handle)(RecordStore&, const Request&, Response&)) {
    // The handler outlives this call, so it holds its own copy of the key; the store is held by
    // reference and must outlive the server.
    return [&store, access_key, handle](const Request& request, Response& response) {
      // An absent parameter reads as an empty string, so without the first test an empty
      // access_key would let in requests that carry no key.
      if (access_key.empty() || request.get_param_value("key") != access_key) {
        response.status = kForbidden;
        return;
      }
      handle(store, request, response);
    };
  };
  server.Get("/gdata/", with_key(Find));
  server.Post("/gdata/", with_key(Create));
  server.Put(R"(/gdata/(\d{1,18})/)", with_key(Update));
}

}  // namespace orbly
