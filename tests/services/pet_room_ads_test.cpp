#include <functional>

#include "petroom/room_fixture.h"
#include "platform/scene/resources.h"
#include "support/ads.h"

namespace orbly {
namespace {

class PetRoomAdsTest : public PetRoomTest {};

// With no interstitial to show, the way out of the room goes through the plain video, however it ends.
TEST_F(PetRoomAdsTest, WithoutAnInterstitialTheVideoLeadsBackToTheMap) {
  const std::pair<const char*, std::function<bool(GameDriver&)>> endings[] = {
      {"fill", WatchTestAd}, {"fill", SkipTestAd}, {"fail_to_show", nullptr}};
  for (const auto& [video_mode, end] : endings) {
    SCOPED_TRACE(video_mode);
    Launch({.settings =
                fmt::format(R"({{"ads": {{"google_mode": "no_fill", "video_mode": "{}"}}}})", video_mode)});
    StartAds(game());
    OpenRoom(120);
    game().PressBack();
    game().Step(2);
    if (end) {
      ASSERT_TRUE(end(game()));
    }
    game().Step(3);
    EXPECT_FALSE(IsTestAdUp());
    EXPECT_EQ(ActiveSceneName(), "MainMenuScene2");
  }
}

}  // namespace
}  // namespace orbly
