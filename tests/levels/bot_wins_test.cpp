#include <fmt/format.h>
#include <gtest/gtest.h>

#include "levels/make_command.h"
#include "levels/road.h"
#include "levels/tune.h"

namespace orbly {
namespace {

constexpr int kBatch = 25;
// Seeds tried after the recorded one, should a change to the game have made it lose.
constexpr int kFurtherSeeds = 3;
// The batches run side by side.
constexpr int kJobs = 2;

class CommittedLevelsBatch : public testing::TestWithParam<int> {};

// The human-like bot wins every committed level in the real game, with its recorded seed or one after it.
TEST_P(CommittedLevelsBatch, AreWonByTheBot) {
  const int first = GetParam() * kBatch + 1;
  std::vector<std::string> unread;
  const std::map<int, LevelFile> road = ReadRoad(SourceLevelsFolder(), unread);
  const std::map<int, std::uint64_t> recorded = ReadWinningSeeds(SourceLevelsFolder());
  std::map<std::uint64_t, std::vector<int>> by_seed;
  for (int level = first; level < first + kBatch; ++level) {
    if (!road.contains(level)) continue;
    const auto seed = recorded.find(level);
    if (seed == recorded.end()) {
      ADD_FAILURE() << fmt::format("level {} has no recorded winning seed", level);
      continue;
    }
    by_seed[seed->second].push_back(level);
  }
  if (by_seed.empty()) GTEST_SKIP() << "no levels here yet";
  for (auto& [seed, levels] : by_seed) {
    for (int further = 0; further <= kFurtherSeeds && !levels.empty(); ++further) {
      const std::map<int, Trial> trials = PlayLevels(levels, SourceLevelsFolder(), 1, seed + further, kJobs);
      std::erase_if(levels, [&](int level) {
        const auto trial = trials.find(level);
        EXPECT_TRUE(trial == trials.end() || trial->second.stuck == 0) << "level " << level << " got stuck";
        return trial != trials.end() && trial->second.wins > 0;
      });
    }
    for (const int level : levels) ADD_FAILURE() << fmt::format("the bot lost level {}", level);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CommittedLevelsBatch, testing::Range(0, 500 / kBatch),
                         [](const testing::TestParamInfo<int>& batch) {
                           return fmt::format("From{}", batch.param * kBatch + 1);
                         });

}  // namespace
}  // namespace orbly
