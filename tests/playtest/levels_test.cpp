/*
 * Runs the playtest program's `levels` command as a child process on level files written to a
 * temporary folder, and checks the JSON line that comes back for each level number in the range.
 * WriteLevel puts the files in place and Run reads the output, so a test writes its levels before
 * it calls Run. The last test needs no process: it hands LevelLine finished results, one of them
 * from a run that broke down.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/levels_command.h"
#include "support/child_process.h"

namespace orbly {
namespace {

using Json = nlohmann::json;

class LevelsCommandTest : public testing::Test {
 protected:
  void WriteLevel(int number, const std::string& settings, const std::string& grid) {
    // Both streams are temporaries, so each file is flushed and closed at the end of its
    // statement, before a child process reads it.
    std::ofstream(levels / ("leveldatashoot" + std::to_string(number) + ".txt")) << settings;
    std::ofstream(levels / ("leveldata" + std::to_string(number) + ".txt")) << grid;
  }

  /// The lines that `orbly-playtest levels` prints, each read as JSON.
  std::vector<Json> Run(const std::string& range, const std::vector<std::string>& options = {}) {
    std::vector<std::string> command{ORBLY_PLAYTEST, "levels", range, "--levels-dir", levels.path()};
    command.insert(command.end(), options.begin(), options.end());
    ChildProcess playtest(command);
    EXPECT_EQ(playtest.Wait(), 0) << playtest.Output();
    std::vector<Json> lines;
    std::istringstream output(playtest.Output());
    for (std::string line; std::getline(output, line);) {
      // With exceptions turned off, a line that is not JSON comes back discarded and fails the
      // check below with its own text, while the lines after it are still read.
      lines.push_back(Json::parse(line, nullptr, false));
      EXPECT_FALSE(lines.back().is_discarded()) << line;
    }
    return lines;
  }

  TempFolder levels;
};

TEST_F(LevelsCommandTest, PrintsALineForEachLevelInOrderAndTheSameForTheSameSeeds) {
  WriteLevel(3, "9\nmode 2\ntarget 3\nvariant 0\n", "1 1 2 2 3 3\n 1 2 2 3 3\n");
  // Number 4 is skipped on purpose: the range 3-6 then meets a missing level between two that have
  // files.
  WriteLevel(5, "12\nmode 2\ntarget 3\nvariant 0\n", "-\n");
  WriteLevel(6, "12\nmode 9\ntarget 3\nvariant 0\n", "1 1 2 2 3 3\n");
  const std::vector<Json> lines = Run("3-6", {"--seeds", "3", "--first-seed", "40"});
  ASSERT_EQ(lines.size(), 4u);

  const Json& played = lines[0];
  EXPECT_EQ(played["level"], 3);
  EXPECT_EQ(played["mode"], 2);
  EXPECT_EQ(played["variant"], 0);
  EXPECT_EQ(played["runs"], 3);
  EXPECT_EQ(played["wins"], 3);
  EXPECT_EQ(played["stuck"], 0);
  ASSERT_TRUE(played["stars"].is_array());
  EXPECT_EQ(played["stars"].size(), 3u);
  EXPECT_GT(played["game_seconds"].get<double>(), 3 * 10.0);
  EXPECT_FALSE(played.contains("error"));

  EXPECT_EQ(lines[1]["level"], 4);
  EXPECT_EQ(lines[1]["error"], "the level could not be loaded: Level file leveldata4 is missing");
  EXPECT_FALSE(lines[1].contains("runs"));

  EXPECT_EQ(lines[2]["stuck"], 3) << "an empty board never gives a shot";
  EXPECT_EQ(lines[2]["wins"], 0);
  EXPECT_EQ(
      lines[3]["error"],
      "the level could not be loaded: Level file leveldatashoot6, line 2: the mode is not 1 to 7, 51 or 52");

  // The whole JSON value is compared, stars and seconds included, so a level's result may depend
  // neither on the number of jobs nor on the other levels in the range.
  EXPECT_EQ(Run("3-3", {"--seeds", "3", "--first-seed", "40", "--jobs", "1"})[0], played);
}

TEST(LevelLineTest, ARunThatBrokeDownIsToldWithoutHidingTheOthers) {
  const RunResult won{.won = true, .stars = 2, .game_seconds = 40.04, .mode = GameType::kPressure};
  // The broken run goes first in the vector, so the mode cannot simply be taken from the first
  // result.
  const RunResult broken{.error = "the run of seed 2 ended on signal 11"};
  const Json line = Json::parse(LevelLine(9, std::vector{broken, won}));
  EXPECT_EQ(line["mode"], 6) << "the level is known from the run that did not break down";
  EXPECT_EQ(line["runs"], 2);
  EXPECT_EQ(line["wins"], 1);
  EXPECT_EQ(line["stars"], Json::array({2}));
  EXPECT_EQ(line["game_seconds"], 40);
  EXPECT_EQ(line["error"], broken.error);
}

}  // namespace
}  // namespace orbly
