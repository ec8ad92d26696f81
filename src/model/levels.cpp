/*
 * Loads a level's text files by number, parses them and publishes the results to Commondata and
 * the row counts in G. Read turns a format error into a logged flag, so the loaders can tell a
 * malformed file from a missing one. The main board's two files are both parsed before either is
 * published; the sub-board has a single file and its own row count.
 */
#include "model/levels.h"

#include "model/chapters.h"
#include "model/commondata.h"
#include "platform/scene/resources.h"

namespace orbly {
namespace {

/// What became of reading one of a level's files.
template <class Content>
struct Reading {
  std::string name;
  std::optional<Content> content;
  bool malformed = false;
};

template <class Parse>
auto Read(const char* prefix, int level, const Parse& parse) {
  Reading<decltype(parse(std::string_view()))> reading;
  reading.name = prefix + std::to_string(LevelFileNumber(level));
  try {
    if (const auto text = Resources::Get().LoadText(reading.name)) reading.content = parse(*text);
  } catch (const LevelFormatError& error) {
    Log::Error("Level file {}, line {}: {}", reading.name, error.line, error.what());
    reading.malformed = true;
  }
  return reading;
}

Reading<LevelData> ReadGrid(const char* prefix, int level, int max_rows) {
  auto grid =
      Read(prefix, level, [max_rows](std::string_view text) { return ParseLevelGrid(text, max_rows); });
  // Read has already logged a malformed file, so just a missing one is reported here.
  if (!grid.content && !grid.malformed) Log::Error("Level file {} is missing", grid.name);
  return grid;
}

int BoardRows(GameType type) {
  return IsRoundBoard(type) ? G::kRoundBoardRows : G::kFixedBoardRows;
}

void Apply(const LevelSettings& settings) {
  Commondata.current_bull_number = settings.shots;
  Commondata.current_game_type = settings.type;
  Commondata.current_target_quliity = settings.target;
  Commondata.current_game_addType = settings.variant;
  G::rows = BoardRows(settings.type);
}

}  // namespace

void Levels::OnStart() {
  object().KeepAcrossScenes();
}

void Levels::LoadLevelData(int number) {
  // The old grid goes first, so after a failure GetLevel returns null rather than the previous
  // level.
  level_.reset();
  const auto settings = Read(kSettingsFilePrefix, number, ParseLevelSettings);
  if (settings.malformed) return;
  // The row limit follows this level's mode; without a settings file it is the G::rows already in
  // force.
  auto grid =
      ReadGrid(kGridFilePrefix, number, settings.content ? BoardRows(settings.content->type) : G::rows);
  if (grid.malformed) return;

  if (settings.content) Apply(*settings.content);
  level_ = std::move(grid.content);
  // A grid of 12 lines gives 11 here, whereas rowsMoveData below takes the full count.
  if (level_) G::rowsInData = level_->RowCount() - 1;
}

const LevelData* Levels::GetLevel(int number) const {
  return number == 0 && level_ ? &*level_ : nullptr;
}

GameType Levels::loadLevelTarget(int nu) {
  return Read(kSettingsFilePrefix, nu, ParseLevelSettings).content.value_or(LevelSettings()).type;
}

void LevelsMove::LoadLevelData(int number) {
  level_ = ReadGrid(kSubBoardFilePrefix, number, G::moverows).content;
  if (level_) G::rowsMoveData = level_->RowCount();
}

const LevelDataMove* LevelsMove::GetLevel(int number) const {
  return number == 0 && level_ ? &*level_ : nullptr;
}

}  // namespace orbly
