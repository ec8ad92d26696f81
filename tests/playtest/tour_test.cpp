#include <filesystem>
#include <sstream>

#include "driver/memory_level.h"
#include "platform/render/image.h"
#include "playtest/tour.h"
#include "support/child_process.h"

namespace orbly {
namespace {

TEST(TourTest, ReachesEveryStopAndWritesItsPictureAtTheSizeAsked) {
  const TempFolder pictures;
  ChildProcess tour({ORBLY_PLAYTEST, "tour", pictures.path(), "--size", "240x400"});
  ASSERT_EQ(tour.Wait(), 0) << tour.Output();
  for (const TourStop& stop : TourStops()) {
    SCOPED_TRACE(stop.name);
    const Image picture = ReadPng(pictures / (stop.name + ".png"));
    EXPECT_EQ(picture.width, 240);
    EXPECT_EQ(picture.height, 400);
  }
}

TEST(TourTest, AStopThatCannotBeReachedIsToldAndTheOthersAreStillTaken) {
  const TempFolder pictures;
  const std::vector<TourStop> stops{
      {"lost", [](GameDriver&) { throw std::runtime_error("did not reach the moon"); }},
      {"found", [](GameDriver& game) { OpenMemoryLevel(game, {.grid = "1 2 3"}); }},
  };
  std::ostringstream said;
  EXPECT_FALSE(RunTour(stops, pictures.path(), {120, 200}, said));
  EXPECT_EQ(said.str(), "lost: did not reach the moon\n" + (pictures / "found.png") + "\n");
  EXPECT_EQ(ReadPng(pictures / "found.png").width, 120);
  EXPECT_FALSE(std::filesystem::exists(pictures / "lost.png"));
}

}  // namespace
}  // namespace orbly
