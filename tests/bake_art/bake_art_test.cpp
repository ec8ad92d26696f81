/*
 * Runs the art baker as a child process on small SVG sheets and checks the index and pages it
 * writes. WriteSheet puts a sheet into a temporary folder, Bake runs the tool and returns its
 * complaint, and Index and PixelOf read the result back. A test may bake several times into the
 * same folder, which shows what a later run does with the output of an earlier one.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/base/assets.h"
#include "platform/render/image.h"
#include "support/child_process.h"

namespace orbly {
namespace {

using testing::HasSubstr;

class BakeArtTest : public testing::Test {
 protected:
  struct Entry {
    std::string page;
    int x = 0, y = 0;
    std::string measures;
  };

  BakeArtTest() { std::filesystem::create_directory(folder / "toys"); }

  void WriteSheet(const std::string& name, const std::string& sprites, int width = 100, int height = 100) {
    std::ofstream(folder / ("toys/" + name)) << fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'>{}</svg>", width, height, sprites);
  }

  /// What the baker complains of; nothing when it succeeds.
  std::string Bake(bool dense = false) {
    std::vector<std::string> words = {BAKE_ART, folder / "toys", folder.path()};
    if (dense) words.push_back("--dense");
    ChildProcess baker(words);
    // The prefix keeps a failure that prints nothing apart from success, which is the empty
    // string.
    return baker.Wait() == 0 ? "" : "failed: " + baker.Output();
  }

  /// The sprites of an index, and in `header` its lines that describe the set.
  std::map<std::string, Entry> Index(const std::string& set = "toys", std::string* header = nullptr) const {
    std::map<std::string, Entry> index;
    // A missing index reads as an empty one, which is how the tests see that none was left.
    std::istringstream lines(ReadFile(folder / ("art/" + set + ".sprites")).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with('#')) {
        if (header) *header += line + '\n';
        continue;
      }
      std::istringstream words(line);
      std::string id;
      Entry entry;
      // Skipping the blanks here keeps a leading space out of `measures`, which takes the rest of
      // the line as it stands.
      words >> id >> entry.page >> entry.x >> entry.y >> std::ws;
      std::getline(words, entry.measures);
      index[id] = entry;
    }
    return index;
  }

  // The point is counted from the sprite's corner on its page and may lie outside the sprite, to
  // look at the border around it.
  Pixel PixelOf(const Entry& entry, int x, int y) const {
    return ReadPage(folder / ("art/" + entry.page)).At(entry.x + x, entry.y + y);
  }

  TempFolder folder;
};

TEST_F(BakeArtTest, CutsSpritesAtTwiceTheirSizeWithPivotsSlicesAndOwnBorders) {
  WriteSheet("a; sheet.svg", R"(
      <svg id='tile' x='0' y='0' width='10' height='7' viewBox='-2 -3 10 7' data-slice='1 2 3 4'>
        <rect x='-2' y='-3' width='10' height='7' fill='#f00'/></svg>
      <svg id='veil' x='10' y='0' width='10' height='10' viewBox='-50 -50 100 100'>
        <rect x='-50' y='-50' width='100' height='100' fill='#00f' opacity='0.6'/></svg>
      <svg id='sky' x='0' y='20' width='30' height='40' data-alone='true'>
        <rect width='30' height='40' fill='#0f0'/></svg>)");
  ASSERT_EQ(Bake(), "");
  auto index = Index();
  // Pixel size, pivot, then slices. The size 10 by 7 doubles to 20 by 14, and a view box that
  // starts at -2 -3 puts the pivot at 2 3. For the veil 100 view units cover 10 design units, so
  // its origin, 50 units in, is at 5 5.
  EXPECT_EQ(index["tile"].measures, "20 14 2 3 1 2 3 4");
  EXPECT_EQ(index["veil"].measures, "20 20 5 5 0 0 0 0");
  EXPECT_EQ(index["tile"].page, index["veil"].page);
  // The sprite is 20 pixels wide, so x = 23 is the fourth pixel beyond its right edge, and y = -4
  // the fourth above its top.
  EXPECT_EQ(PixelOf(index["tile"], 23, -4), (Pixel{255, 0, 0, 255})) << "the border repeats the edge";
  // 0.6 * 255 = 153 is the alpha, and the blue has been multiplied by it too.
  EXPECT_EQ(PixelOf(index["veil"], -1, 5), (Pixel{0, 0, 153, 153})) << "premultiplied";

  const Image sky = ReadPage(folder / ("art/" + index["sky"].page));
  // Twice 30 and nothing more: a sprite marked to stand alone gets a page of its own without a
  // border.
  EXPECT_EQ(sky.width, 60);
  EXPECT_TRUE(sky.IsOpaque());
}

TEST_F(BakeArtTest, BakesADenseSetAtThreeTimesTheSizeThatTheNormalIndexNames) {
  WriteSheet("sheet.svg", R"(
      <svg id='tile' x='0' y='0' width='10' height='7' viewBox='-2 -3 10 7' data-slice='1 2 3 4'>
        <rect x='-2' y='-3' width='10' height='7' fill='#f00'/></svg>)");
  ASSERT_EQ(Bake(/*dense=*/true), "");
  std::string normal_header, dense_header;
  EXPECT_EQ(Index("toys", &normal_header)["tile"].measures, "20 14 2 3 1 2 3 4");
  const Entry dense = Index("toys@3x", &dense_header)["tile"];
  EXPECT_EQ(dense.measures, "30 21 2 3 1 2 3 4") << "three times the pixels, the same design units";
  EXPECT_THAT(dense.page, testing::StartsWith("toys@3x/"));
  EXPECT_EQ(PixelOf(dense, 29, 20), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(normal_header, "# scale 2\n# dense toys@3x.sprites\n");
  EXPECT_EQ(dense_header, "# scale 3\n");

  ASSERT_EQ(Bake(), "");
  // Index appends to the header it is given, so the text of the earlier call has to go first.
  normal_header.clear();
  EXPECT_EQ(Index("toys", &normal_header).size(), 1u);
  EXPECT_EQ(normal_header, "# scale 2\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "art/toys@3x.sprites")) << "no stale dense set";
  EXPECT_FALSE(std::filesystem::exists(folder / "art/toys@3x"));
}

TEST_F(BakeArtTest, SpillsOntoMorePages) {
  // At two pixels a unit, a and b are 1200 pixels wide each and the strip is 2400. The strip must
  // still be placed, not refused.
  WriteSheet("big.svg",
             "<svg id='a' width='600' height='600'/><svg id='b' x='600' width='600' height='600'/>"
             "<svg id='wider_than_a_page' y='600' width='1200' height='2'/>",
             1200, 602);
  ASSERT_EQ(Bake(), "");
  auto index = Index();
  EXPECT_EQ(index.size(), 3u);
  EXPECT_NE(index["a"].page, index["b"].page);
}

TEST_F(BakeArtTest, NamesTheFaultOfABadSheetAndLeavesNoIndex) {
  // This bake succeeds and leaves an index, so an empty one after the first bad sheet proves that
  // the failure removed it. The sheet stays in the folder for the other cases, which is why
  // 'taken' clashes in one of them.
  WriteSheet("first.svg", "<svg id='taken' width='10' height='10'/>");
  ASSERT_EQ(Bake(), "");
  const std::pair<const char*, const char*> cases[] = {
      {"<svg id='a' width='10' height='10'/><svg id='b' x='9' y='9' width='5' height='5'/>",
       "'b' overlaps 'a'"},
      {"<svg id='taken' width='10' height='10'/>", "'taken' is already in"},
      {"<svg id='a' x='95' width='10' height='10'/>", "'a' reaches outside"},
      {"<svg id='a' width='10.5' height='10'/>", "'a' needs a whole number in width"},
      {"<svg id='a' width='10' height='10' data-slice='6 0 6 0'/>", "'a' has slices"},
      {"<svg id='../a' width='10' height='10'/>", "needs an id"},
      {"<svg id='a'", "at byte"},
  };
  for (const auto& [sprites, complaint] : cases) {
    // The same file is overwritten each time, so one fault does not carry over into the next case.
    // The numbers just break the rules: 95 + 10 passes the sheet's 100, and slices of 6 + 6 pass
    // the sprite's 10.
    WriteSheet("second.svg", sprites);
    EXPECT_THAT(Bake(), testing::AllOf(HasSubstr("second.svg"), HasSubstr(complaint)));
    EXPECT_TRUE(Index().empty());
  }
}

}  // namespace
}  // namespace orbly
