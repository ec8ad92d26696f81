#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace orbly {

/// What one scenario of the benchmark measured, in milliseconds of the machine's clock unless told.
struct BenchFigures {
  std::string scenario;
  double logic_p99_ms = 0;  ///< A frame's logic, without drawing.
  double frame_p50_ms = 0;  ///< A frame's logic and drawing.
  double frame_p99_ms = 0;
  double floor_ms = 0;  ///< Drawing a background and 300 sprites in one batch, on the same machine and run.
  int draw_calls = 0;   ///< The most that a frame took.
  double load_ms = 0;   ///< From asking for the scene to the end of the frame that built it.
  double rss_mb = 0;    ///< The most memory that the process has held.
  /// For a run of many levels: how much more memory the process holds at its end than early on.
  std::optional<double> rss_growth_mb;
  std::string error;  ///< Why the scenario could not be measured; then nothing else is.
};

/// The scenarios, in the order in which they run: a level in play, a level on a board of 250 rows, the win
/// of a level, a chapter map, the pet room with ten cats, the start to the title, and a hundred levels in a
/// row.
std::vector<std::string> BenchScenarios();

/// Measures one scenario in this process, at 480x800 on the offscreen display.
BenchFigures MeasureScenario(const std::string& scenario);

/// Runs each scenario in a process of its own, one after the other, and prints one JSON line each.
void RunBench(std::span<const std::string> scenarios, std::ostream& out);

std::string BenchLine(const BenchFigures& figures);

}  // namespace orbly
