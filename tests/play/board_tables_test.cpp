// The rules of a board, shown as small boards before and after a shot, on every board that has the kind.

#include "platform/render/sprite_renderer.h"
#include "play/main_board.h"
#include "support/board_text.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <vector>

namespace orbly {
namespace {

using enum BubbleKind;

// Where a table's board is played: as the level's main board, or as its sub-board on a wheel or in
// a box. LevelFor, Played, Cell, Expected and NameOf all branch on it. NameOf and Played treat
// what they don't test for as a fallback, so a new value would compile there, be named a hanging
// box and be looked up as a sub-board.
enum class On { kMain, kWheel, kBox };

// Cells are written in the table's own rows; Cell moves them for a wheel, so one shot serves all
// three boards.
struct Shot {
  BubbleKind kind;
  Index at;                ///< The empty cell where it lands.
  BubbleKind next = None;  ///< What waits behind it; `None` leaves the queue's choice.
};

/// Row 0 holds the board. On the sub-boards it hangs from their holding cell through the rest of row 0, so
/// keep that row full; on a wheel the cell (0, 5) becomes its hub.
struct Table {
  // Shown in the failure message and not in the test's name, which may not hold spaces or commas.
  const char* rule;
  std::string before;
  // Fired in order at the same board, so a later shot meets what the earlier ones left: snow
  // cracks at the first and melts at the second.
  std::vector<Shot> shots;
  std::string after;
  // One test case is made per entry. An outcome in `after_on` for a board missing here is never
  // looked at.
  std::vector<On> boards = {On::kMain, On::kWheel, On::kBox};
  /// The boards that end otherwise than `after`, and how; `kFallen` for a sub-board that falls as a whole.
  std::vector<std::pair<On, std::string>> after_on = {};
};

/// Wheels keep their rules' rows below the hub's row.
constexpr int kWheelRows = 4;
// Counted in table rows, before OnWheel lowers the board; on the wheel itself the hub ends up at
// (4, 5).
constexpr Index kHubCell{0, 5};
const std::string kHoldingRow = "31 31 31 31 31 31 31 31 31 31 31\n";
// A marker and not a drawing, so Expected has to catch it before it reaches OnWheel.
const std::string kFallen = "fallen";

// The hub goes in first and is lowered with the rest; the other way round it would sit four rows
// above the table's row 0. Lowering by an even number of rows also keeps the stagger: rows of
// eleven stay on even rows and rows of ten on odd ones, so neighbours in the table are neighbours
// on the wheel.
std::string OnWheel(std::string_view board) {
  return Lowered(WithCell(board, kHubCell, std::to_string(Code(Hub))), kWheelRows);
}

// On the main board the table is the level's grid. For a sub-board it becomes `sub_grid`, and the
// main grid is a fixed one that the table has no say in.
TestLevel LevelFor(const Table& table, On board) {
  switch (board) {
    case On::kMain:
      return {.grid = table.before};
    case On::kWheel:
      // Far enough below the main board that no turn brings the two together.
      return {.grid = kHoldingRow + "\n\n\n\n\n\n\n- - - - - 80\n",
              .variant = BoardVariant::kRotating,
              .sub_grid = OnWheel(table.before)};
    case On::kBox:
      return {.grid = "31 31 82 31 31 31 31 31 84 31 31\n\n\n\n- - - - - 80\n",
              .variant = BoardVariant::kHangingBox,
              .sub_grid = table.before};
  }
  // Reached only by a value outside the enum, as each case returns.
  return {};
}

// Points into kTables, which lives as long as the program, so the copies that the test framework
// makes of a case stay valid.
struct Case {
  const Table* table;
  On board;
};

// Becomes part of a test name, so letters, digits and underscores are all it may contain.
const char* NameOf(On board) {
  return board == On::kMain ? "MainBoard" : board == On::kWheel ? "Wheel" : "HangingBox";
}

class BoardTableTest : public PlayTest, public testing::WithParamInterface<Case> {
 protected:
  // LevelFor gives a level one `sub_grid` at most, so the lowest sub-board is the one under test.
  static Board* Played() {
    if (GetParam().board == On::kMain) return &level().board();
    return level().board().sub_boards().Lowest();
  }

  /// A sub-board that has fallen is drawn empty.
  static std::string DrawnBoard(const Board* board, int rows) {
    return board ? Drawn(board->grid(), rows) : Redrawn("");
  }

  // For a wheel, the table's (2, 5) is the board's (6, 5).
  static Index Cell(Index at) {
    return GetParam().board == On::kWheel ? Index{at.row + kWheelRows, at.col} : at;
  }

  static std::string Expected(std::string_view after) {
    // An entry for the board being played replaces the common outcome; boards without one keep
    // `after`.
    for (const auto& [board, other_after] : GetParam().table->after_on) {
      if (board == GetParam().board) after = other_after;
    }
    if (after == kFallen) return Redrawn("");
    // OnWheel puts the hub back, so a wheel's outcome may leave its cell empty. The blast that
    // passes over the hub is drawn with a dash in column 5 and still expects the hub there.
    return Redrawn(GetParam().board == On::kWheel ? OnWheel(after) : std::string(after));
  }
};

TEST_P(BoardTableTest, TheShotLeavesTheBoardAsDrawn) {
  const Table& table = *GetParam().table;
  Start(LevelFor(table, GetParam().board));
  // Held as a Ref because the board may be gone by the end of the test; it then compares equal to
  // null, and DrawnBoard draws it empty.
  const Ref<Board> played = Played();
  ASSERT_NE(played, nullptr);
  // Checks the starting position first, so that a table the level doesn't reproduce fails here and
  // not as a broken rule.
  ASSERT_EQ(Drawn(played->grid(), 0),
            Redrawn(GetParam().board == On::kWheel ? OnWheel(table.before) : table.before));
  for (const Shot& shot : table.shots) {
    LoadColor(shot.kind);
    if (shot.next != None) {
      // The waiting bubble is changed in place. Its type is what the rules go by, and its sprite
      // is set along with it so that the picture agrees. The splash rule needs this: the shot is
      // Color2, but the cells around it turn to Color3.
      Bubble* next = level().next();
      ASSERT_NE(next, nullptr);
      next->type = shot.next;
      next->render()->sprite = level().getBubbleSprite(shot.next);
    }
    // The position is asked for anew at each shot, since a sub-board may have moved or turned
    // since the last one.
    ShootAt(played->CellPosition(Cell(shot.at)));
    // Runs after the last shot too, so a board that falls must still exist when ShootAt returns.
    // It is expected to go during the Advance that follows.
    ASSERT_NE(played, nullptr) << "a board that falls takes no more shots";
  }
  game().Advance(1.5f);
  // Worked out before the drawing, because its number of rows is passed on to Drawn.
  const std::string expected = Expected(table.after);
  EXPECT_EQ(DrawnBoard(played, RowsOf(expected)), expected) << table.rule;
}

// The add-ball bubbles stand in (1, 4) and (1, 5), and the shot in (2, 5). The first fills (1, 3)
// and (2, 4), the second (1, 6) and (2, 6). The bubbles of colour 2 now touch, five in all, and
// still stay: filling cells sets off no pop.
const std::string kEveryAddBallActed = kHoldingRow +
                                       "  -  -  -  2 36 36  2  -  -  -\n"
                                       "-  -  -  -  2  2  2  -  -  -  -\n";

// The board as it was, plus the shot in (2, 5): neither the lightning nor the two bubbles of
// colour 1 at the ends of the row have gone.
const std::string kLightningIgnored = kHoldingRow +
                                      "   1  -  -  - 46 31  -  -  -  1\n"
                                      "-  -  -  -  -  1  -  -  -  -  -\n";

// Every shot comes straight up the middle, and lands in column 5 of an even row.
const Table kTables[] = {
    {.rule = "three of a colour pop, and what hung on them falls",
     .before = kHoldingRow + "  -  -  -  -  1  2  -  -  -  -\n"
                             "-  -  -  -  1  -  -  -  -  -  -\n"
                             "  -  -  -  3  -  -  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "  -  -  -  -  -  2  -  -  -  -\n"},
    {.rule = "two of a colour stay, with the shot",
     .before = kHoldingRow + "  -  -  -  -  1  2  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "  -  -  -  -  1  2  -  -  -  -\n"
                            "-  -  -  -  -  1  -  -  -  -  -\n"},
    {.rule = "a vortex swallows the shot beside it",
     .before = kHoldingRow + "  -  -  -  - 32  2  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "  -  -  -  - 32  2  -  -  -  -\n"},
    {.rule = "ice melts with the shot, and so does snow, but the first shot only cracks it",
     .before = kHoldingRow + "  -  -  -  - 37 38  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "  -  -  -  -  - 38  -  -  -  -\n"},
    // A wheel turns the snow away from a second shot straight up.
    {.rule = "snow melts with the second shot",
     .before = kHoldingRow + "  -  -  -  - 31 38  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}, {Color1, {2, 5}}},
     .after = kHoldingRow + "  -  -  -  - 31  -  -  -  -  -\n",
     .boards = {On::kMain, On::kBox}},
    {.rule = "a +3 and a -3 leave with the shot",
     .before = kHoldingRow + "  -  -  -  - 39 40  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow},
    {.rule = "a chain uncovers the covered bubble and turns the turn-colour bubble beside it",
     .before = kHoldingRow + "  -  -  - 31  1  1 31  -  -  -\n"
                             "-  -  -  - 22  - 33  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "  -  -  - 31  -  - 31  -  -  -\n"
                            "-  -  -  -  2  -  1  -  -  -  -\n"},
    {.rule = "a bomb beside the shot clears its neighbours",
     .before = kHoldingRow + "  -  -  -  - 31 31  -  -  -  -\n"
                             "-  -  -  - 34  -  2  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "  -  -  -  -  - 31  -  -  -  -\n"
                            "-  -  -  -  -  -  2  -  -  -  -\n"},
    {.rule = "a bomb that reaches the box's root cell drops the whole box",
     .before = kHoldingRow + "  -  -  -  - 31 34  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = "31 31 31 31 31  -  - 31 31 31 31\n",
     .boards = {On::kMain, On::kBox},
     .after_on = {{On::kBox, kFallen}}},
    {.rule = "a wheel falls as a whole once its hub has lost its last neighbour",
     .before = "-  -  -  -  1  -  -  -  -  -  -\n"
               "  -  -  -  -  1  -  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = "",
     .boards = {On::kWheel},
     .after_on = {{On::kWheel, kFallen}}},
    {.rule = "a blast passes over a wheel's hub, and what hung on it beside falls; it takes a box's root "
             "cell and the box",
     .before = kHoldingRow + "  -  -  - 31 34  -  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = "31 31 31 31  -  - 31 31 31 31 31\n",
     .after_on = {{On::kWheel, " -  -  -  -  -  - 31 31 31 31 31\n"}, {On::kBox, kFallen}}},
    {.rule =
         "a splash beside the shot paints what is near it in the next shot's colour; a wheel has no splash",
     .before = kHoldingRow + "  -  -  -  1 30  1  -  -  -  -\n",
     .shots = {{Color2, {2, 5}, Color3}},
     .after = kHoldingRow + "  -  -  -  3  3  3  -  -  -  -\n"
                            "-  -  -  -  -  3  -  -  -  -  -\n",
     .after_on = {{On::kWheel, kHoldingRow + "  -  -  -  1 30  1  -  -  -  -\n"
                                             "-  -  -  -  -  2  -  -  -  -  -\n"}}},
    {.rule = "a blasted bounce pad takes its partner cell along on the main board only",
     .before = kHoldingRow + "  -  - 70  - 31  -  -  -  -  -\n"
                             "-  -  - 69 34  -  -  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow,
     .after_on = {{On::kWheel, kHoldingRow + "  -  - 70  -  -  -  -  -  -  -\n"},
                  {On::kBox, kHoldingRow + "  -  - 70  -  -  -  -  -  -  -\n"}}},
    {.rule = "lightning beside the shot strikes the shot's colour on the main board; sub-boards have none",
     .before = kHoldingRow + "   1  -  -  - 46 31  -  -  -  1\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "   -  -  -  -  - 31  -  -  -  -\n",
     .after_on = {{On::kWheel, kLightningIgnored}, {On::kBox, kLightningIgnored}}},
    {.rule = "a line reward clears the row where it lands",
     .before = kHoldingRow + "  31 -  -  -  1  2  -  -  - 31\n"
                             "3  3  -  -  -  -  -  -  -  4  4\n",
     .shots = {{LineReward, {2, 5}}},
     .after = kHoldingRow + "  31 -  -  -  1  2  -  -  - 31\n"},
    {.rule = "the first add-ball bubble beside the shot fills its empty neighbours; on a sub-board every one",
     .before = kHoldingRow + "  -  -  -  - 36 36  -  -  -  -\n",
     .shots = {{Color2, {2, 5}}},
     .after = kHoldingRow + "  -  -  -  2 36 36  -  -  -  -\n"
                            "-  -  -  -  2  2  -  -  -  -  -\n",
     .after_on = {{On::kWheel, kEveryAddBallActed}, {On::kBox, kEveryAddBallActed}}},
    {.rule = "a left cold eruption turns its own cell and the next three leftwards into snow",
     .before = kHoldingRow + "  -  - 31  -  2 41  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "  -  - 38 38 38 38  -  -  -  -\n"
                            "-  -  -  -  -  1  -  -  -  -  -\n"},
    {.rule = "an up-right cold eruption freezes its way up, and leaves goal pieces as they are",
     .before = kHoldingRow + "  -  -  -  - 31 54  -  -  -  -\n"
                             "-  -  -  -  - 53  -  -  -  -  -\n"
                             "  -  -  -  - 45  -  -  -  -  -\n",
     .shots = {{Color1, {4, 5}}},
     .after = "31 31 31 31 31 31 38 31 31 31 31\n"
              "  -  -  -  - 31 54  -  -  -  -\n"
              "-  -  -  -  - 53  -  -  -  -  -\n"
              "  -  -  -  - 38  -  -  -  -  -\n"
              "-  -  -  -  -  1  -  -  -  -  -\n"},
    {.rule = "a middle friend leaves whole when one of its cells is blasted; a wheel keeps the rest",
     .before = kHoldingRow + "  -  -  - 58 58 31  -  -  -  -\n"
                             "-  -  -  - 55  - 35  -  -  -  -\n",
     .shots = {{Color1, {2, 5}}},
     .after = kHoldingRow + "  -  -  -  -  - 31  -  -  -  -\n",
     .after_on = {{On::kWheel, kHoldingRow + "  -  -  - 58 58 31  -  -  -  -\n"}}},
};

// Flattens the tables into one case per table and board, in the order of kTables.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Table& table : kTables) {
    // `table` has to be a reference, as its address is kept; the address of a loop copy would
    // dangle.
    for (const On board : table.boards) cases.push_back({&table, board});
  }
  return cases;
}

// The index makes the name unique, since the board names repeat for each table. It counts cases,
// not tables: the first table takes 0_MainBoard, 1_Wheel and 2_HangingBox, and the second starts
// at 3_MainBoard.
std::string CaseName(const testing::TestParamInfo<Case>& shown) {
  return fmt::format("{}_{}", shown.index, NameOf(shown.param.board));
}

// A table put in the middle of kTables shifts the index, and so the name, of each case after it.
INSTANTIATE_TEST_SUITE_P(Rules, BoardTableTest, testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace orbly
