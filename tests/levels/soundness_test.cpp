/*
 * Feeds small boards, written as text, to the level checks and looks for expected fragments in the
 * problems they report. Single levels go through CheckLevel, numbered sets of levels through
 * CheckRoad and CheckKindsInUse, and the levels in the source folder through CheckFolder. Each set
 * of problems is joined into one text, so a sound board shows as an empty string and a faulty one
 * as a text that holds the right message. The boards are minimal, which means that changing a
 * single cell can bring in a second problem or remove the one under test.
 */
#include "levels/soundness.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "levels/road.h"

namespace orbly {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// In the grid text each line is a row and "-" an empty cell; a blank line still counts as a row,
// while the space that leads odd rows is only for the eye. So "1 1 2\n\n - 3\n" puts the 3 at (2,
// 1).
LevelFile Level(GameType type, int target, const std::string& grid, int shots = 20,
                BoardVariant variant = BoardVariant::kPlain, const std::string& sub_grid = "") {
  LevelFile file{.settings = {.shots = shots, .type = type, .target = target, .variant = variant},
                 .grid = ParseCodeGrid(grid, IsRoundBoard(type) ? 11 : 250)};
  // Without a sub-grid text the file keeps its default sub-board instead of a parsed empty one.
  if (!sub_grid.empty()) file.sub_grid = ParseCodeGrid(sub_grid, 100);
  return file;
}

// Joins the problems of one level, a line for each. An empty result means that CheckLevel found
// nothing.
std::string Problems(int level, const LevelFile& file) {
  std::string text;
  for (const std::string& problem : CheckLevel(level, file)) text += problem + "\n";
  return text;
}

// These boards sit close to the limits that the faults below cross, so they also guard against
// checks that are too strict.
TEST(LevelSoundness, ASoundBoardOfEachKindOfGoalPasses) {
  // The top row has 11 cells, so four bubbles leave 7 empty, one short of the target of 8. With
  // three bubbles the target would be met before the first shot.
  EXPECT_THAT(Problems(30, Level(GameType::kTopClearing, 8, "1 1 2 2\n 1 2 2\n")), IsEmpty());
  // Two friends for a target of 2: the 55 at (1, 1) with its upper cells 58 at (0, 1) and (0, 2),
  // and the 51 that needs no other cell.
  EXPECT_THAT(Problems(30, Level(GameType::kRescue, 2, "1 58 58 2\n 3 55 4 51\n")), IsEmpty());
  // A round board hangs from the 53 at its centre, (4, 5), instead of from the top row, so its
  // upper rows may be empty.
  EXPECT_THAT(Problems(30, Level(GameType::kRotatingMonster, 1, "-\n-\n-\n - - - - 1\n- - - - 2 53 3\n")),
              IsEmpty());
  EXPECT_THAT(Problems(30, Level(GameType::kMonsterDrop, 1, "1 101 2\n 54 3\n")), IsEmpty());
  EXPECT_THAT(Problems(60, Level(GameType::kTopClearing, 8, "1 1 80 2\n", 20, BoardVariant::kRotating,
                                 "-\n-\n-\n-\n1 2 3 4 15 1\n")),
              IsEmpty());
}

// One faulty level: `what` names the case when the test fails, and `problem` is a fragment that
// the joined messages must contain.
struct Fault {
  const char* what;
  int level;
  LevelFile file;
  const char* problem;
};

// Positions in the expected fragments are (row, column) from zero, so moving a cell in a board
// means changing its fragment too.
TEST(LevelSoundness, FindsEachFaultOfALevelOnItsOwn) {
  const Fault faults[] = {
      {"a bubble joined to nothing", 30, Level(GameType::kTopClearing, 2, "1 1 2\n\n - 3\n"),
       "(2, 1) hangs from nothing"},
      {"a round board's bubble off its centre", 30,
       Level(GameType::kRotatingMonster, 1, "-\n-\n- - - - - 53\n\n- 1 - - - - - - - 2\n"),
       "(4, 1) hangs from nothing"},
      {"a sub-board's bubble off its hub", 60,
       Level(GameType::kTopClearing, 2, "1 1 80 2\n", 20, BoardVariant::kRotating,
             "2\n-\n-\n-\n1 2 3 4 15 1\n"),
       "(0, 0) of the sub-board hangs"},
      {"a middle friend without its upper cells", 30, Level(GameType::kRescue, 1, "1 58 1 2\n 3 55 4\n"),
       "lacks its cell (0, 2)"},
      {"a friend's cell on its own", 30, Level(GameType::kRescue, 1, "1 57 2 51\n"),
       "(0, 1) of the main board belongs to no piece"},
      {"a windmill with a missing arm", 200,
       Level(GameType::kTopClearing, 1, "1 49 49 2\n 49 48 49\n1 49 2 2\n"), "lacks its arm (2, 2)"},
      {"a lightning bubble on a wheel", 60,
       Level(GameType::kTopClearing, 2, "1 1 80 2\n", 20, BoardVariant::kRotating,
             "-\n-\n-\n-\n1 2 46 4 15 1\n"),
       "kind 46 at (4, 2) cannot stand on the sub-board"},
      {"a code that is no kind", 30, Level(GameType::kTopClearing, 1, "1 9 1\n"), "code 9 at (0, 1)"},
      {"a monster off the pots", 30, Level(GameType::kTopClearing, 1, "1 54 1\n"), "a monster stands"},
      {"a top row already as empty as the target", 30, Level(GameType::kTopClearing, 8, "1 1 2\n"),
       "met before the first shot"},
      {"a target beyond the top row", 30, Level(GameType::kTopClearing, 12, "1 1 2 2 3 3 4 4 1 1 2\n"),
       "target 12 cannot be met"},
      {"more friends to rescue than there are", 30, Level(GameType::kRescue, 2, "1 51 2\n"), "target 2"},
      {"a timed level of 100 seconds", 30, Level(GameType::kTimed, 100, "1 1 2\n"), "not below 100"},
      {"a round board without its core", 30,
       Level(GameType::kRotatingMonster, 1, "-\n-\n-\n-\n- - - - 1 2\n"), "no 53 in its centre"},
      {"a round board too wide to turn", 30,
       Level(GameType::kRotatingMonster, 1, "-\n-\n-\n-\n- 1 1 1 1 53 1 1 1 1\n"),
       "(4, 1) lies outside the board's turning circle"},
      {"level 1 without colour 3 where the hint points", 1,
       Level(GameType::kTopClearing, 2, "3 3 3 1 1 1 1\n"), "does not hold colour 3"},
      {"level 1 without a shot count", 1, Level(GameType::kTimed, 60, "3 3 3 3 3 3\n"),
       "does not count its shots"},
  };
  for (const Fault& fault : faults) {
    // A fragment may occur anywhere in the text, so further problems reported for the same level
    // do not fail the case.
    EXPECT_THAT(Problems(fault.level, fault.file), HasSubstr(fault.problem)) << fault.what;
  }
  // Odd rows have ten cells, so their middle falls between columns 4 and 5, and both hold colour 3
  // here. In the faulty level 1 above, colour 3 fills only columns 0 to 2 of an eleven-cell row,
  // whose middle is column 5.
  EXPECT_THAT(Problems(1, Level(GameType::kTopClearing, 6, "1 1 1 1 1 1 1\n 1 1 1 1 3 3\n")), IsEmpty())
      << "a straight shot meets both middle cells of an odd row";
}

// Does for a set of levels what Problems does for one. The map's keys are the level numbers, which
// the checks of order and repetition report.
std::string RoadProblems(const std::map<int, LevelFile>& road) {
  std::string text;
  for (const std::string& problem : CheckRoad(road)) text += problem + "\n";
  return text;
}

// Equal signatures mean the same board up to a mirror image and a renaming of colours; the game
// type and target play no part.
TEST(LevelSoundness, FindsARepeatedBoardEvenMirroredOrRecoloured) {
  const LevelFile original = Level(GameType::kTopClearing, 2, "1 1 2 3 3\n 2 69 4\n1 70 4\n");
  // Each row read backwards, and the bounce pad turned the other way.
  const LevelFile mirror =
      Level(GameType::kRescue, 2, "- - - - - - 3 3 2 1 1\n - - - - - - - 4 71 2\n- - - - - - - - 4 72 1\n");
  // Colours change one for one, 1 to 5, 2 to 4 and 4 to 6, while 3 and the pads 69 and 70 stay.
  EXPECT_EQ(BoardSignature(original),
            BoardSignature(Level(GameType::kTimed, 30, "5 5 4 3 3\n 4 69 6\n5 70 6\n")));
  EXPECT_EQ(BoardSignature(original), BoardSignature(mirror));
  // Turning the pads without mirroring the cells around them makes a different board.
  EXPECT_NE(BoardSignature(original),
            BoardSignature(Level(GameType::kTopClearing, 2, "1 1 2 3 3\n 2 71 4\n1 72 4\n")));
  // Both changes at once: mirroring moves 1 2 3 to the right end as 3 2 1, and renaming 3 to 2, 2
  // to 1 and 1 to 3 gives 2 1 3.
  EXPECT_EQ(BoardSignature(Level(GameType::kTopClearing, 2, "1 2 3\n")),
            BoardSignature(Level(GameType::kTopClearing, 2, "- - - - - - - - 2 1 3\n")));
  EXPECT_THAT(RoadProblems(
                  {{100, original}, {101, Level(GameType::kTopClearing, 2, "6 6 2 1 1\n 2 69 5\n6 70 5\n")}}),
              HasSubstr("level 101: its board repeats that of level 100"));
}

TEST(LevelSoundness, FindsLongRunsOfAGameTypeAndKindsBeforeTheirTutorial) {
  std::map<int, LevelFile> road;
  for (int level = 11; level <= 14; ++level) {
    std::string gap;
    // The gap grows from one cell on level 11 to four on level 14, so that no board repeats
    // another and only the run of game types is left to report.
    for (int cell = 10; cell < level; ++cell) gap += "- ";
    road.emplace(level, Level(GameType::kTopClearing, 1, "1 2 " + gap + "3\n"));
  }
  EXPECT_THAT(RoadProblems(road), HasSubstr("level 14: the fourth level in a row of game type 2"));
  // Three levels in a row of one type are allowed; only the fourth is a problem.
  road.erase(14);
  EXPECT_THAT(RoadProblems(road), IsEmpty());

  const std::string early = RoadProblems({{5, Level(GameType::kTopClearing, 1, "1 34 2 37\n")},
                                          {6, Level(GameType::kPressure, 0, "1 2\n")},
                                          {7, Level(GameType::kTopClearing, 1, "1 2 80\n", 9,
                                                    BoardVariant::kRotating, "-\n-\n-\n-\n- - - - - 15\n")}});
  EXPECT_THAT(early, HasSubstr("level 5: the code 34 comes before its tutorial on level 9"));
  EXPECT_THAT(early, HasSubstr("level 5: the code 37 comes before its tutorial on level 38"));
  EXPECT_THAT(early, HasSubstr("level 6: its game type comes before its tutorial on level 20"));
  EXPECT_THAT(early, HasSubstr("level 7: its sub-board comes before its tutorial on level 48"));
}

// Kinds are counted by the levels they stand on, not by their cells: 49 fills several cells of
// each windmill yet counts once a level.
TEST(LevelSoundness, FindsKindsThatStandOnFewerThanThreeLevels) {
  std::map<int, LevelFile> road;
  // A windmill of each of two kinds, one of them on a sub-board's level too, and a solid colour.
  road.emplace(200, Level(GameType::kTopClearing, 1, "1 49 49 2\n 49 202 49\n- 49 49\n"));
  road.emplace(201, Level(GameType::kTopClearing, 1, "1 49 49 2\n 49 203 49\n- 49 49\n"));
  // Level 202 gives 49 its third level, the fewest that pass, but 203 only its second.
  road.emplace(202, Level(GameType::kMonsterDrop, 1, "1 49 49 2\n 49 203 49\n- 49 49 103\n"));
  road.emplace(203, Level(GameType::kTopClearing, 1, "1 1 80 2\n", 20, BoardVariant::kRotating,
                          "-\n-\n-\n-\n1 2 3 4 15 1\n"));
  std::string text;
  for (const std::string& problem : CheckKindsInUse(road)) text += problem + "\n";
  // The closing line break pins the end of the list, so a further level after 200 would fail the
  // match.
  EXPECT_THAT(text, HasSubstr("the kind 202 stands on fewer than 3 levels: 200\n"));
  // A kind that stands on no level is reported as well.
  EXPECT_THAT(text, HasSubstr("the kind 204 stands on fewer than 3 levels: none\n"));
  EXPECT_THAT(text, HasSubstr("the kind 203 stands on fewer than 3 levels: 201, 202\n"));
  // Colour 1 stands on every level, on the main board or on the wheel; the wheel's hub on one only.
  EXPECT_THAT(text, Not(HasSubstr("the kind 1 ")));
  // The space after the number keeps the match to this kind alone; without it, a search for kind 1
  // would also find kind 15.
  EXPECT_THAT(text, Not(HasSubstr("the kind 49 ")));
  // Level 202 has no plain 3, but its code 103 counts as kind 3. Level 203 has its 3 on the
  // sub-board.
  EXPECT_THAT(text, HasSubstr("the kind 3 stands on fewer than 3 levels: 202, 203\n"));
  EXPECT_THAT(text, HasSubstr("the kind 15 stands on fewer than 3 levels: 203\n"));
}

// Checks the levels in the source folder itself, and prints the problems one to a line when there
// are some.
TEST(CommittedLevels, AreSound) {
  const std::vector<std::string> problems = CheckFolder(SourceLevelsFolder());
  EXPECT_THAT(problems, IsEmpty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

}  // namespace
}  // namespace orbly
