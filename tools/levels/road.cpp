/*
 * Loads the numbered level files of a folder into a map ordered by level and collects what is
 * wrong with them as lines of text. Files that cannot be read come first, then the problems of
 * single levels, then those of the road as a whole.
 */
#include "levels/road.h"

#include <fmt/format.h>

#include "levels/soundness.h"
#include "model/chapters.h"
#include "model/levels.h"

namespace orbly {

std::filesystem::path SourceLevelsFolder() {
  return std::filesystem::path(ORBLY_SOURCE_DIR) / "assets" / "levels";
}

std::map<int, LevelFile> ReadRoad(const std::filesystem::path& folder, std::vector<std::string>& problems) {
  std::map<int, LevelFile> road;
  for (int level = 1; level <= G::GameMaxLevel; ++level) {
    const auto settings = folder / fmt::format("{}{}.txt", kSettingsFilePrefix, LevelFileNumber(level));
    const auto grid = folder / fmt::format("{}{}.txt", kGridFilePrefix, LevelFileNumber(level));
    // A level with neither file is skipped without a word; one with a single file still goes to
    // `ReadLevelFile`.
    if (!std::filesystem::exists(settings) && !std::filesystem::exists(grid)) continue;
    std::string error;
    if (auto file = ReadLevelFile(folder, level, error)) {
      road.emplace(level, std::move(*file));
    } else {
      problems.push_back(fmt::format("level {}: {}", level, error));
    }
  }
  return road;
}

std::vector<std::string> CheckFolder(const std::filesystem::path& folder) {
  std::vector<std::string> problems;
  const std::map<int, LevelFile> road = ReadRoad(folder, problems);
  for (const auto& [level, file] : road) {
    for (const std::string& problem : CheckLevel(level, file)) {
      problems.push_back(fmt::format("level {}: {}", level, problem));
    }
  }
  for (std::string& problem : CheckRoad(road)) problems.push_back(std::move(problem));
  // On an unfinished road, kinds could be reported as rare just because their levels are not there
  // yet.
  if (road.size() == static_cast<std::size_t>(G::GameMaxLevel)) {
    for (std::string& problem : CheckKindsInUse(road)) problems.push_back(std::move(problem));
  }
  // The keys are distinct and start at 1 or later, so the highest equals the count only if none is
  // left out: levels 1, 2 and 4 give 4 against 3. A level that could not be read leaves a gap too.
  if (!road.empty() && road.rbegin()->first != static_cast<int>(road.size()))
    problems.push_back("the levels do not run from 1 without a gap");
  return problems;
}

}  // namespace orbly
