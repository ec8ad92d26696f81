/*
 * Takes the playtest tour and checks the pictures it leaves in a temporary folder. The first test
 * runs the built program and compares its files with the list from TourStops, while the others
 * give RunTour short lists of their own. A stop is either reached by driving the game or draws its
 * file itself, and in both cases the picture is named after the stop.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "driver/memory_level.h"
#include "model/chapters.h"
#include "platform/render/image.h"
#include "playtest/level_sheet.h"
#include "playtest/tour.h"
#include "support/child_process.h"

namespace orbly {
namespace {

TEST(TourTest, ReachesEveryStopAndWritesItsPictureAtTheSizeAsked) {
  const TempFolder pictures;
  ChildProcess tour({ORBLY_PLAYTEST, "tour", pictures.path(), "--size", "240x400", "--no-level-sheets"});
  ASSERT_EQ(tour.Wait(), 0) << tour.Output();
  const std::vector<TourStop> stops = TourStops({.level_sheets = false});
  // Leaving the level sheets out leaves every screen in, the chapter maps among them.
  for (const Chapter& chapter : kChapters) {
    const std::string map = "map-" + std::to_string(chapter.number);
    EXPECT_TRUE(std::ranges::any_of(stops, [&map](const TourStop& stop) { return stop.name == map; })) << map;
  }
  for (const TourStop& stop : stops) {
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
  // A lost stop makes the result false even though the other picture was written.
  EXPECT_FALSE(RunTour(stops, pictures.path(), {120, 200}, said));
  EXPECT_EQ(said.str(), "lost: did not reach the moon\n" + (pictures / "found.png") + "\n");
  EXPECT_EQ(ReadPng(pictures / "found.png").width, 120);
  EXPECT_FALSE(std::filesystem::exists(pictures / "lost.png"));
}

TEST(TourTest, ALevelSheetHoldsEveryLevelOfItsRangeSmallAndTenToARow) {
  const TempFolder pictures;
  const std::vector<TourStop> stops{
      {.name = "sheet", .draw = [](const std::string& path) { DrawLevelSheet(1, 12, {}, path); }},
  };
  std::ostringstream said;
  ASSERT_TRUE(RunTour(stops, pictures.path(), {120, 200}, said)) << said.str();
  const Image sheet = ReadPng(pictures / "sheet.png");
  // Ten pictures across and two rows, each a quarter of the design screen, with a gap around each: the
  // twelfth level is drawn and the place after it is left bare.
  const int slot_width = static_cast<int>(kDesignWidth) / 4 + 4;
  const int slot_height = static_cast<int>(kDesignHeight) / 4 + 4;
  EXPECT_EQ(sheet.width, 10 * slot_width + 4);
  EXPECT_EQ(sheet.height, 2 * slot_height + 4);
  const auto middle_of = [&](int slot) {
    return sheet.At(4 + (slot % 10) * slot_width + slot_width / 2,
                    4 + (slot / 10) * slot_height + slot_height / 2);
  };
  // This pixel lies in the outer gap, so it has the background colour.
  const Pixel bare = sheet.At(1, 1);
  // Slots count from 0: slot 11 is the twelfth level, in column 1 of row 1, and slot 12 is the
  // place to its right.
  EXPECT_NE(middle_of(11), bare);
  EXPECT_EQ(middle_of(12), bare);
}

}  // namespace
}  // namespace orbly
