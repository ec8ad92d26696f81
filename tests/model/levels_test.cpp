/*
 * Feeds level settings and grids in as text and checks what loading makes of them. A load that
 * succeeds fills the shared Commondata and G values as well as the level's cells; one that is
 * refused logs a single line and leaves those shared values alone, though the level's own data is
 * then null. The checking tools run as components over levels added the same way, and the line
 * reader is tried by itself.
 */
#include "model/levels.h"

#include <gmock/gmock.h>

#include "model/commondata.h"
#include "model/fast_string_reader.h"
#include "model/level_checks.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class LevelsTest : public GameTest {
 protected:
  LevelsTest() { Resources::Get().SetTextFolder(""); }

  static void AddLevel(int file_number, std::string_view settings, std::string_view grid) {
    Resources::Get().AddText(kSettingsFilePrefix + std::to_string(file_number), settings);
    Resources::Get().AddText(kGridFilePrefix + std::to_string(file_number), grid);
  }
};

TEST_F(LevelsTest, ALevelAboveAHundredComesFromTheFilesAHundredHigher) {
  AddLevel(201, "25 shots\r\nmode        4\rtarget 3\n  variant    2  \nanything", " 1 2  -   103\n\n- 0\n");
  Resources::Get().AddText("leveldataadd201", "1\n2\n3");
  Levels::Instance()->LoadLevelData(101);
  EXPECT_EQ(Commondata.current_bull_number, 25);
  EXPECT_EQ(Commondata.current_game_type, GameType::kRotatingMonster);
  EXPECT_EQ(Commondata.current_target_quliity, 3);
  EXPECT_EQ(Commondata.current_game_addType, BoardVariant::kHangingBox);
  EXPECT_EQ(G::rows, 11);
  // Three lines give 2, the number of the last row counted from 0, whereas rowsMoveData below
  // gives 3 for three lines.
  EXPECT_EQ(G::rowsInData, 2);

  const LevelData& level = *Levels::Instance()->GetLevel(0);
  EXPECT_EQ(level.At({0, 1}), CellToken{2});
  EXPECT_EQ(level.At({0, 3}), CellToken{103});
  // A 0 is a token of its own. A dash, a blank line and places past the end of a line or of the
  // grid read as empty.
  EXPECT_EQ(level.At({2, 1}), CellToken{0});
  for (const Index empty : {Index{0, 2}, Index{0, 4}, Index{1, 0}, Index{3, 0}})
    EXPECT_FALSE(level.At(empty));

  LevelsMove sub_board;
  sub_board.LoadLevelData(101);
  EXPECT_EQ(sub_board.GetLevel(0)->At({2, 0}), CellToken{3});
  EXPECT_EQ(G::rowsMoveData, 3);

  // Level 100 is the border: it reads file 100 itself, while 101 above read file 201. Without a
  // variant line the variant goes back to plain.
  AddLevel(100, "9\nmode 1\ntarget 60", "1");
  EXPECT_EQ(Levels::loadLevelTarget(100), GameType::kTimed);
  EXPECT_EQ(Levels::loadLevelTarget(99), GameType::kNone);
  EXPECT_EQ(Commondata.current_bull_number, 25) << "asking for the type loads nothing";
  Levels::Instance()->LoadLevelData(100);
  EXPECT_EQ(Commondata.current_game_addType, BoardVariant::kPlain);
  EXPECT_EQ(G::rows, 250);
}

TEST_F(LevelsTest, AFileOutsideItsFormatGivesOneLogLineAndChangesNothing) {
  const char* const good = "9\nmode 4\ntarget 1";
  // Each case breaks one rule, and `where` names the file and line at which it breaks. The last
  // two have a twelfth entry in a row and a twelfth line, the latter one more than the 11 rows
  // that mode 4 gave above.
  const struct {
    const char* settings;
    std::string grid;
    const char* where;
  } cases[] = {
      {"", "1", "leveldatashoot7, line 1"},
      {" 9\nmode 4\ntarget 1", "1", "leveldatashoot7, line 1"},
      {"9\nmode\t4\ntarget 1", "1", "leveldatashoot7, line 2"},
      {"9\nmode 9\ntarget 1", "1", "leveldatashoot7, line 2"},
      {"9\nmode 0\ntarget 1", "1", "leveldatashoot7, line 2"},
      {"9\nmode 4\n", "1", "leveldatashoot7, line 3"},
      {"9\nmode 4\ntarget 99999999999", "1", "leveldatashoot7, line 3"},
      {"9\nmode 4\ntarget 1\nvariant 3", "1", "leveldatashoot7, line 4"},
      {good, "1\n1 2x", "leveldata7, line 2"},
      {good, "1 1 1 1 1 1 1 1 1 1 1 1", "leveldata7, line 1"},
      {good, std::string(12, '\n'), "leveldata7, line 12"},
  };
  AddLevel(6, "30\nmode 2\ntarget 6", "1\n1");
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.where);
    // Loaded again for each case so that the shared values differ from the bad file's: a half-done
    // load of level 7 would show as 9 shots in place of 30.
    Levels::Instance()->LoadLevelData(6);
    AddLevel(7, bad.settings, bad.grid);
    const LogCapture lines;
    Levels::Instance()->LoadLevelData(7);
    EXPECT_THAT(lines.lines(), testing::ElementsAre(testing::HasSubstr(bad.where)));
    EXPECT_EQ(Levels::Instance()->GetLevel(0), nullptr);
    EXPECT_EQ(Commondata.current_bull_number, 30);
    EXPECT_EQ(G::rows, 250);
    EXPECT_EQ(G::rowsInData, 1);
  }
}

TEST_F(LevelsTest, TheCheckingToolsReportFilesAndFirstCodes) {
  AddLevel(1, "9\nmode 2\ntarget 1", "1 2");
  AddLevel(2, "9\nmode 2\ntarget 1", "2 34 35");
  NewObject("Tool").Add<TestLoadLevel>();
  game().Step();
  EXPECT_TRUE(log.Contains("LevelTarget == leveldatashoot2"));
  EXPECT_TRUE(log.Contains("[Levels] level data is null! leveldata3"));
  // The run ends at level 3, the first without text, so it never gets to level 4.
  EXPECT_FALSE(log.Contains("leveldata4"));

  const auto& survey = NewObject("Tool").Add<TestLevelState>();
  game().Advance(7);
  EXPECT_THAT(survey.SpecialBall, testing::ElementsAre(1, 2, 34, 35));
  // Each pair is a level and the first code that no earlier level had. Level 1 already has a 2, so
  // level 2 is listed with 34, and 35 gets no pair.
  EXPECT_TRUE(log.Contains("LevelData == 1_1\n2_34\n"));
}

TEST(FastStringReader, ReadsLinesAndCharactersUntilItIsClosed) {
  FastStringReader reader("a\r\nb\n\nc\rdef");
  // A \r\n, a \n and a lone \r each end one line, so \n\n yields an empty line, which is not the
  // same as the nullopt at the end of the text.
  for (const char* line : {"a", "b", "", "c"}) EXPECT_EQ(reader.ReadLine(), line);
  EXPECT_EQ(reader.Read(), 'd');
  char rest[4] = {};
  // Two characters are left for four places, and the zeros behind them end the string for the
  // comparison below.
  EXPECT_EQ(reader.Read(rest), 2u);
  EXPECT_STREQ(rest, "ef");
  EXPECT_EQ(reader.Peek(), -1);
  EXPECT_EQ(reader.ReadLine(), std::nullopt);
  reader.Close();
  EXPECT_THROW(reader.ReadLine(), std::logic_error);
}

}  // namespace
}  // namespace orbly
