/*
 * Runs the playtest program's bench command as a child process and checks the JSON line it prints,
 * then the text BenchLine makes for a scenario that failed.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/bench.h"
#include "support/child_process.h"

namespace orbly {
namespace {

using Json = nlohmann::json;

TEST(BenchTest, PrintsOneLineOfFiguresAScenarioAndTellsOneThatCannotBeMeasured) {
  ChildProcess bench({ORBLY_PLAYTEST, "bench", "--scenario", "win"});
  ASSERT_EQ(bench.Wait(), 0) << bench.Output();
  // Parsing without exceptions turns bad output into a value that is not an object, so the next
  // assertion can show the text itself.
  const Json line = Json::parse(bench.Output(), nullptr, false);
  ASSERT_TRUE(line.is_object()) << bench.Output();
  EXPECT_EQ(line["scenario"], "win");
  for (const char* figure :
       {"logic_p99_ms", "frame_p50_ms", "frame_p99_ms", "floor_ms", "load_ms", "rss_mb"}) {
    EXPECT_GT(line[figure].get<double>(), 0) << figure;
  }
  EXPECT_GE(line["frame_p99_ms"].get<double>(), line["frame_p50_ms"].get<double>());
  EXPECT_GT(line["draw_calls"].get<int>(), 0);

  EXPECT_EQ(BenchLine({.scenario = "map", .error = "the map has nothing to press yet"}),
            R"({"scenario":"map","error":"the map has nothing to press yet"})");
}

}  // namespace
}  // namespace orbly
