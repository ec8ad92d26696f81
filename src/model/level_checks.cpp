/*
 * Walks the numbered level files and logs what it finds, for two separate tools. One just tests
 * that the texts load; the other loads each level through Levels, which replaces the current level
 * and its shared settings, and collects cell codes not met before.
 */
#include "model/level_checks.h"

#include <algorithm>

#include "model/levels.h"
#include "platform/scene/resources.h"

namespace orbly {
namespace {

constexpr int kLastSurveyedLevel = 660;

}  // namespace

void TestLoadLevel::OnStart() {
  CheckFiles(kGridFilePrefix, "Level == ", "[Levels] level data is null! ");
  CheckFiles(kSettingsFilePrefix, "LevelTarget == ", "[Levels] level targe data is null! ");
}

void TestLoadLevel::CheckFiles(const char* prefix, const char* found, const char* missing) const {
  for (int number = StartLevel; number < EndLevel; ++number) {
    const std::string name = prefix + std::to_string(number);
    // The first missing file ends this run, so later numbers stay unchecked.
    if (!Resources::Get().LoadText(name)) return Log::Warning("{}{}", missing, name);
    Log::Info("{}{}", found, name);
  }
}

void TestLevelState::OnStart() {
  for (int level = 1; level <= kLastSurveyedLevel; ++level) {
    // The loads are spread out at 0.01 s per level; level 660 comes at 6.6 s.
    After(0.01f * level, [this, level] {
      Survey(level);
      if (level == kLastSurveyedLevel) Log::Info("LevelData == {}", LevelData);
    });
  }
}

void TestLevelState::Survey(int level) {
  if (Levels::loadLevelTarget(level) == GameType::kNone) return;
  Levels* const levels = Levels::Instance();
  levels->LoadLevelData(level);
  const auto* grid = levels->GetLevel(0);
  if (!grid) return;
  for (const auto& row : grid->data) {
    for (const auto& token : row) {
      if (!token || std::ranges::count(SpecialBall, token->code) > 0) continue;
      // If level 12 brings new codes 7 and 9, both enter the lists but the text gains just 12_7.
      if (SpecialLevel.empty() || SpecialLevel.back() != level) {
        LevelData += fmt::format("{}_{}\n", level, token->code);
      }
      SpecialBall.push_back(token->code);
      SpecialLevel.push_back(level);
    }
  }
}

}  // namespace orbly
