#include "playtest/tour.h"
#include "platform/render/image.h"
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

}  // namespace
}  // namespace orbly
