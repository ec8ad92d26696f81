/*
 * Hands out ads from a fixed table and counts the clicks on them. Each kind of ad has a route with
 * its own running counter, which picks the next entry of the table, while the click route checks
 * the id against that table before it touches the store.
 */
#include <httplib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <nlohmann/json.hpp>

#include "routes.h"

namespace orbly {
namespace {

struct HouseAd {
  int id;
  const char* app_name;
  const char* description;
  const char* icon_url;
  const char* image_url;
  const char* image_half_url;
  const char* link_url;
};

// All of these suit children, so "for_kids" leaves nothing out.
constexpr std::array kAds{
    HouseAd{1, "Dumpling Drift", "Sail a teacup across the sunset.", "/pictures/dumpling_icon.png",
            "/pictures/dumpling_full.png", "", "https://games.example/dumpling-drift"},
    HouseAd{2, "Lantern Pond", "Hop the lily pads and light the night.", "/pictures/pond_icon.png", "",
            "/pictures/pond_half.png", "https://games.example/lantern-pond"},
};

// `first` is the index at which this kind starts. With two ads, "fullscreen" gives ids 1, 2, 1 and
// "banner" gives 2, 1, 2, so the two kinds do not open with the same ad.
void ServeAdsInTurn(httplib::Server& server, const std::string& kind, std::size_t first) {
  // Requests are answered on several threads, hence the atomic. It sits behind a shared_ptr
  // because the handler must be copyable, which an atomic is not, and has to keep the counter
  // alive after this function returns.
  const auto turn = std::make_shared<std::atomic<std::size_t>>(first);
  server.Get("/api/ad/" + kind, [kind, turn](const httplib::Request&, httplib::Response& response) {
    const HouseAd& ad = kAds[turn->fetch_add(1) % kAds.size()];
    const nlohmann::json body{{"id", ad.id},
                              {"title", ad.app_name},
                              {"app_name", ad.app_name},
                              {"ad_type", kind},
                              {"icon_url", ad.icon_url},
                              {"image_url", ad.image_url},
                              {"image_half_url", ad.image_half_url},
                              {"link_url", ad.link_url},
                              {"description", ad.description}};
    response.set_content(body.dump(), "application/json");
  });
}

}  // namespace

void AddHouseAdRoutes(httplib::Server& server, RecordStore& store, const std::string& picture_folder) {
  ServeAdsInTurn(server, "fullscreen", 0);
  ServeAdsInTurn(server, "banner", 1);
  server.set_mount_point("/pictures", picture_folder);
  server.Post(R"(/api/ad/(\d{1,9})/click)",
              [&store](const httplib::Request& request, httplib::Response& response) {
                // At most nine digits get here, and 999999999 fits an int.
                const int id = std::stoi(request.matches[1]);
                // Unknown ids stop here, so the clicks table gets no rows for ads that do not
                // exist.
                if (std::ranges::find(kAds, id, &HouseAd::id) == kAds.end()) {
                  response.status = 404;
                  return;
                }
                store.CountClick(id);
                // Counting and reading lock the store separately, so the number may already
                // include a click from another request.
                response.set_content(nlohmann::json{{"clicks", store.Clicks(id)}}.dump(), "application/json");
              });
}

}  // namespace orbly
