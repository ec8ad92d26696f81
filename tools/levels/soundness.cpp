/*
 * Holds levels against the rules of the game and returns each breach as a line of text.
 * `CheckLevel` looks at one level by itself, while `CheckRoad` and `CheckKindsInUse` compare
 * levels with each other. The checks add to a shared list rather than stop at the first problem,
 * so one run can show several. Most of them collect cells with `CellsWhere` and turn codes into
 * kinds with `KindOfCode`. The table of introductions has three uses: it tells which codes exist,
 * from which level they may appear, and which kinds have to be in use.
 */
#include "levels/soundness.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "model/bubble_kind.h"
#include "pieces/ranges.h"

namespace orbly {
namespace {

using enum BubbleKind;

// Both ends of the code range belong to it. A code in no range, such as 9, gets level 0 from
// `FirstLevelOfCode`, and `CheckKinds` then refuses it; a new kind therefore needs an entry before
// any level can hold it.
struct Introduction {
  int first_code;
  int last_code;
  int level;
};

// Where each kind first appears: on the level whose tutorial panel explains it (the plan in docs/levels.md).
constexpr Introduction kKindIntroductions[] = {
    {0, 8, 1},       {15, 15, 48},    {21, 28, 50},    {30, 30, 201}, {31, 31, 9},   {32, 32, 79},
    {33, 33, 114},   {34, 35, 9},     {36, 36, 215},   {37, 38, 38},  {39, 40, 24},  {41, 45, 401},
    {46, 46, 29},    {47, 47, 431},   {48, 49, 163},   {50, 50, 101}, {51, 51, 3},   {52, 52, 9},
    {53, 53, 8},     {54, 54, 10},    {55, 58, 18},    {59, 59, 141}, {60, 60, 252}, {61, 68, 181},
    {69, 72, 90},    {73, 78, 301},   {80, 80, 48},    {81, 88, 84},  {91, 96, 224}, {97, 99, 461},
    {201, 205, 163}, {206, 208, 431}, {210, 210, 201},
};

struct TypeIntroduction {
  GameType type;
  int level;
};
constexpr TypeIntroduction kTypeIntroductions[] = {
    {GameType::kTopClearing, 1},     {GameType::kRescue, 3},       {GameType::kTimed, 4},
    {GameType::kRotatingMonster, 8}, {GameType::kMonsterDrop, 10}, {GameType::kPressure, 20},
    {GameType::kEnergyCore, 101},    {GameType::kTigerDrop, 141},  {GameType::kDragonDrop, 252},
};

constexpr int kSolidTokensFrom = 10;  // Solid tokens come with the monster drop boards.

// The 0 for a type that is not listed is below every level, so `CheckRoad` says nothing about it;
// `CheckGoal` reports types that it does not know.
int IntroductionOf(GameType type) {
  for (const auto& entry : kTypeIntroductions) {
    if (entry.type == type) return entry.level;
  }
  return 0;
}

// The 48 and 84 also stand in `kKindIntroductions`, for the codes 15 and 80 and for 81 to 88. If a
// tutorial moves, both places have to change.
int IntroductionOf(BoardVariant variant) {
  switch (variant) {
    case BoardVariant::kPlain:
      return 1;
    case BoardVariant::kRotating:
      return 48;
    case BoardVariant::kHangingBox:
      return 84;
  }
  return 0;
}

BubbleKind KindOfCode(int code) {
  return CellToken{code}.Kind();
}

// Kinds whose rules only the main board has.
bool OnlyOnTheMainBoard(BubbleKind kind) {
  const int code = Code(kind);
  return (code >= 46 && code <= 50) || kind == CoreMonster || (code >= 73 && code <= 78) || kind == Anchor ||
         IsHinge(kind) || (code >= 91 && code <= 99) || code >= 201;
}

// Hub and Splash are settled before the general rule. The main board is always checked as
// `kPlain`, so a Hub is refused there as well as in a hanging box, while a Splash is refused only
// on wheels.
bool Allowed(BubbleKind kind, BoardVariant board) {
  if (kind == Hub) return board == BoardVariant::kRotating;
  if (kind == Splash) return board != BoardVariant::kRotating;
  if (board != BoardVariant::kPlain) return !OnlyOnTheMainBoard(kind);
  return true;
}

// A board's cells of `predicate`.
template <typename Predicate>
std::vector<Index> CellsWhere(const CodeGrid& grid, Predicate predicate) {
  std::vector<Index> cells;
  for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const int code = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      // Empty cells are sifted out before the predicate runs, so predicates can hand the code to
      // `KindOfCode` without meeting `kNoCell`. Cells come out row by row from the left, which is
      // also the order in which problems are listed.
      if (code != kNoCell && predicate(code)) cells.push_back({row, col});
    }
  }
  return cells;
}

int CountCodes(const CodeGrid& grid, auto predicate) {
  return static_cast<int>(CellsWhere(grid, predicate).size());
}

// Cells that hang from nothing: not joined through occupied cells to a holding cell. `stands` tells which
// cells take part.
std::vector<Index> Floating(const CodeGrid& grid, const std::vector<Index>& holds, auto stands) {
  // A breadth-first search from the holding cells. A holding cell that does not take part starts
  // nothing, so if none does, every cell that stands is returned as loose.
  std::set<std::pair<int, int>> reached;
  std::deque<Index> open;
  for (const Index cell : holds) {
    if (stands(CodeAt(grid, cell))) {
      open.push_back(cell);
      reached.insert({cell.row, cell.col});
    }
  }
  while (!open.empty()) {
    const Index cell = open.front();
    open.pop_front();
    for (const Index next : Misc::GetNeighbours(cell)) {
      // The insertion comes last on purpose: just the cells that exist and take part are marked,
      // and a failed insertion means that the cell was reached before.
      if (!HasCell(grid, next) || !stands(CodeAt(grid, next)) || !reached.insert({next.row, next.col}).second)
        continue;
      open.push_back(next);
    }
  }
  std::vector<Index> loose;
  // The same `stands` is used here as in the search, so a cell that takes no part neither holds
  // others nor is reported itself.
  for (const Index cell : CellsWhere(grid, stands)) {
    if (!reached.contains({cell.row, cell.col})) loose.push_back(cell);
  }
  return loose;
}

std::string Where(Index cell) {
  return fmt::format("({}, {})", cell.row, cell.col);
}

// The partner cells that a piece's body needs, in the layouts that the pieces' rules read.
struct Layout {
  BubbleKind body;
  // The steps lead from the body to each partner cell, each with the kind that must be there.
  std::vector<std::pair<HexStep, BubbleKind>> parts;
};

// Built on the first call and shared from then on. A partner kind added here must also be added to
// `is_part` in `CheckPieces`, or a stray cell of that kind goes unreported. The partners of the
// lasers are four steps from the body, and the cells between are not looked at.
const std::vector<Layout>& Layouts() {
  static const std::vector<Layout> layouts{
      {MiddleFriend, {{kUpLeft, MiddleFriendPart}, {kUpRight, MiddleFriendPart}}},
      {BigFriend,
       {{kUpLeft, BigFriendPart},
        {kUpRight, BigFriendPart},
        {kLeft, BigFriendPart},
        {kRight, BigFriendPart},
        {kDownLeft, BigFriendPart},
        {kDownRight, BigFriendPart}}},
      {LeftBounce, {{kUpLeft, LeftBouncePartner}}},
      {RightBounce, {{kUpRight, RightBouncePartner}}},
      {LeftTrackStart, {{kDownLeft, LeftTrack}, {HexStep{2, 0}, LeftTrackEnd}}},
      {RightTrackStart, {{kDownRight, RightTrack}, {HexStep{2, 0}, RightTrackEnd}}},
      {BombLauncher, {{kDownLeft, BombLauncherLeft}, {kDownRight, BombLauncherRight}}},
      {Laser0, {{4 * kRight, Laser0Partner}}},
      {Laser60, {{4 * kUpRight, Laser60Partner}}},
      {Laser120, {{4 * kUpLeft, Laser120Partner}}},
  };
  return layouts;
}

bool IsWindmillBody(BubbleKind kind) {
  return IsWindmill(kind);
}

// Works in two directions. First each body looks for its partner cells and claims them; then each
// partner cell on the board must have been claimed by some body. The claims have to be complete
// before the second part starts, hence the windmills come before it.
void CheckPieces(const CodeGrid& grid, const char* board, std::vector<std::string>& problems) {
  std::set<std::pair<int, int>> claimed;
  for (const Layout& layout : Layouts()) {
    for (const Index body : CellsWhere(grid, [&](int code) { return KindOfCode(code) == layout.body; })) {
      for (const auto& [step, part] : layout.parts) {
        const Index cell = body + step;
        // The test for `kNoCell` stands by itself so that an empty cell counts as lacking whatever
        // kind its code would translate to.
        if (KindOfCode(CodeAt(grid, cell)) != part || CodeAt(grid, cell) == kNoCell) {
          problems.push_back(fmt::format("the piece {} at {} of the {} lacks its cell {}", Code(layout.body),
                                         Where(body), board, Where(cell)));
        }
        // Claimed even if the wrong kind is there. A partner cell of another piece in this place
        // is then reported once, as the missing cell, and not a second time as belonging to no
        // piece.
        claimed.insert({cell.row, cell.col});
      }
    }
  }
  for (const Index body : CellsWhere(grid, [](int code) { return IsWindmillBody(KindOfCode(code)); })) {
    for (const Index cell : Misc::GetNeighbours(body)) {
      if (KindOfCode(CodeAt(grid, cell)) != WindmillArm) {
        problems.push_back(
            fmt::format("the windmill at {} of the {} lacks its arm {}", Where(body), board, Where(cell)));
      }
      claimed.insert({cell.row, cell.col});
    }
  }
  // Names the partner kinds of `Layouts` and the arm of the windmill, which has no layout because
  // its arms are simply its neighbours.
  const auto is_part = [](int code) {
    const BubbleKind kind = KindOfCode(code);
    return kind == MiddleFriendPart || kind == BigFriendPart || kind == LeftBouncePartner ||
           kind == RightBouncePartner || kind == LeftTrack || kind == LeftTrackEnd || kind == RightTrack ||
           kind == RightTrackEnd || kind == BombLauncherLeft || kind == BombLauncherRight ||
           kind == Laser0Partner || kind == Laser60Partner || kind == Laser120Partner || kind == WindmillArm;
  };
  for (const Index cell : CellsWhere(grid, is_part)) {
    if (!claimed.contains({cell.row, cell.col})) {
      problems.push_back(fmt::format("the cell {} of the {} belongs to no piece", Where(cell), board));
    }
  }
}

bool Stands(int code) {
  return code != kNoCell;
}

void CheckHolds(const LevelFile& file, std::vector<std::string>& problems) {
  const GameType type = file.settings.type;
  // Monsters of the drop boards are bodies of their own; the anchor is replaced by its sub-board.
  const auto on_grid = [&](int code) {
    const BubbleKind kind = KindOfCode(code);
    if (code == kNoCell) return false;
    // On a drop board a monster can't carry bubbles: those joined to the roof only through it are
    // reported. The monster itself is not, since it takes no part.
    if (IsMonsterDrop(type) && (kind == SmallMonster || kind == TigerMonster || kind == DragonMonster))
      return false;
    // The anchor is left out in the same way when there is a sub-board, so no bubble of the main
    // board may rely on it for its hold.
    return !(kind == Anchor && file.settings.variant != BoardVariant::kPlain);
  };
  std::vector<Index> holds;
  // A round board is held by its centre and need not touch the top row; on other boards any bubble
  // of the top row holds.
  if (IsRoundBoard(type)) {
    holds.push_back(kCenterCell);
  } else {
    for (int col = 0; col < G::cols; ++col) holds.push_back({0, col});
  }
  for (const Index cell : Floating(file.grid, holds, on_grid)) {
    problems.push_back(fmt::format("the bubble at {} hangs from nothing", Where(cell)));
  }
  // Whether the sub-board may be missing depends on the variant, which `CheckKinds` looks at.
  if (file.sub_grid.empty()) return;
  // Wheels are held by their hub, a box by the middle cell of its top row: the cells from which
  // `WheelOutline` and `BoxOutline` build their shapes.
  const Index root = file.settings.variant == BoardVariant::kRotating ? kCenterCell : Index{0, 5};
  // If this cell is empty the search below has no start, so the other cells of the sub-board are
  // reported as well.
  if (CodeAt(file.sub_grid, root) == kNoCell)
    problems.push_back("the sub-board has nothing in its holding cell");
  for (const Index cell : Floating(file.sub_grid, {root}, Stands)) {
    problems.push_back(fmt::format("the bubble at {} of the sub-board hangs from nothing", Where(cell)));
  }
}

// The round board turns about its centre; a bubble further out than the walls or the top of the play area
// would be cut off by the first turn.
void CheckTurningCircle(const LevelFile& file, std::vector<std::string>& problems) {
  constexpr float r = G::radius;
  // The height of eleven rows: one bubble and ten row pitches. `CheckLevel` reports round boards
  // with more rows than that.
  const float height = 2 * r + kRowPitch * 10;
  const LBRect bounds{-r * G::cols, -height / 2 + 4 * r, 2 * r * G::cols, height};
  const Vec3 center = Misc::IndexToPosition(bounds, kCenterCell, -1);
  // The nearest of the two walls and the top sets the circle, because a bubble passes all three as
  // the board turns. The walls are moved in by one radius, as positions are the middles of
  // bubbles.
  const float reach =
      std::min({bounds.right() - r - center.x, center.x - bounds.left - r, bounds.top() - center.y});
  for (const Index cell : CellsWhere(file.grid, Stands)) {
    const Vec3 at = Misc::IndexToPosition(bounds, cell, -1);
    if (std::hypot(at.x - center.x, at.y - center.y) > reach + 0.5f) {
      problems.push_back(
          fmt::format("the bubble at {} lies outside the board's turning circle", Where(cell)));
    }
  }
}

// Works out `reachable`, the highest target that the board allows, and then holds the target
// against it. Types whose target the board does not limit use 99, the highest number that the
// check lets through.
void CheckGoal(int level, const LevelFile& file, std::vector<std::string>& problems) {
  const LevelSettings& settings = file.settings;
  const GameType type = settings.type;
  const auto count_all = [&](auto predicate) {
    // Cells of the sub-board count towards the goal as well.
    return CountCodes(file.grid, predicate) + CountCodes(file.sub_grid, predicate);
  };
  const auto is_kind = [](BubbleKind kind) { return [kind](int code) { return KindOfCode(code) == kind; }; };
  int reachable = 0;
  switch (type) {
    case GameType::kTimed:
      reachable = 99;
      break;
    case GameType::kTopClearing: {
      // The counter is the number of empty cells of the top row, so the target must lie above where it
      // starts.
      const int held = static_cast<int>(
          file.grid.empty() ? 0
                            : std::ranges::count_if(file.grid[0], [](int code) { return code != kNoCell; }));
      // With 11 columns and 9 bubbles in the top row the counter starts at 2, so a target of 1 or
      // 2 would be met at once and 3 is the lowest that passes.
      if (settings.target <= G::cols - held) problems.push_back("the target is met before the first shot");
      reachable = G::cols;
      break;
    }
    case GameType::kRescue:
      // Counts bodies and not their parts, so a BigFriend with its six partner cells adds one.
      reachable = count_all([](int code) {
        const BubbleKind kind = KindOfCode(code);
        return kind == SmallFriend || kind == MiddleFriend || kind == BigFriend;
      });
      break;
    case GameType::kRotatingMonster:
    case GameType::kEnergyCore: {
      const BubbleKind core = type == GameType::kEnergyCore ? EnergyCore : CoreMonster;
      if (KindOfCode(CodeAt(file.grid, kCenterCell)) != core || CodeAt(file.grid, kCenterCell) == kNoCell)
        problems.push_back(fmt::format("the round board has no {} in its centre", Code(core)));
      reachable = 99;
      break;
    }
    case GameType::kMonsterDrop:
      reachable = count_all(is_kind(SmallMonster));
      break;
    case GameType::kTigerDrop:
      reachable = count_all(is_kind(TigerMonster));
      break;
    case GameType::kDragonDrop:
      reachable = count_all(is_kind(DragonMonster));
      break;
    case GameType::kPressure:
      reachable = 99;
      break;
    default:
      problems.push_back(fmt::format("the game type {} is unknown", static_cast<int>(type)));
      // Without a known type there is no limit for the target, so the checks below would mean
      // nothing.
      return;
  }
  const bool needs_target = type != GameType::kPressure;
  // A board may hold more than 99 of what is counted, so the limit of two digits is tested apart
  // from `reachable`, and the message names the smaller of the two.
  if (needs_target && (settings.target < 1 || settings.target > reachable || settings.target >= 100)) {
    problems.push_back(fmt::format("the target {} cannot be met (at most {}) or is not below 100",
                                   settings.target, std::min(reachable, 99)));
  }
  if (CountsShots(type) && settings.shots < 1) problems.push_back("a level that counts shots has none");
  if (level == 1) {
    if (!CountsShots(type)) problems.push_back("level 1 does not count its shots");
    // The hint points straight up from the launcher: the bubbles that such a shot meets first.
    std::vector<Index> first_met;
    // Climbs from the lowest row and stops at the first one with a bubble on the middle line,
    // since a shot straight up meets that row first.
    for (int row = static_cast<int>(file.grid.size()) - 1; row >= 0 && first_met.empty(); --row) {
      // An even row has a cell right on the middle line, column 5. In an odd row the line runs
      // between columns 4 and 5, so the shot can touch either.
      const std::vector<Index> line =
          row % 2 == 0 ? std::vector<Index>{{row, 5}} : std::vector<Index>{{row, 4}, {row, 5}};
      for (const Index cell : line) {
        if (CodeAt(file.grid, cell) != kNoCell) first_met.push_back(cell);
      }
    }
    // Both cells of an odd row must be colour 3 if both are filled. An empty middle line is a
    // problem too, as the hint would point at nothing.
    if (first_met.empty() ||
        std::ranges::any_of(first_met, [&](Index cell) { return CodeAt(file.grid, cell) != 3; })) {
      problems.push_back("level 1 does not hold colour 3 straight above the launcher, where the hint points");
    }
  }
}

void CheckKinds(const LevelFile& file, std::vector<std::string>& problems) {
  const BoardVariant variant = file.settings.variant;
  const auto check = [&](const CodeGrid& grid, BoardVariant board, const char* name) {
    for (const Index cell : CellsWhere(grid, Stands)) {
      const int code = CodeAt(grid, cell);
      const BubbleKind kind = KindOfCode(code);
      // Level 0 marks a code that is in no range of the table. It is tested before `Allowed`, so
      // such a code gives one message and not two.
      if (FirstLevelOfCode(code) == 0) {
        problems.push_back(fmt::format("the code {} at {} of the {} is no kind that stands on a board", code,
                                       Where(cell), name));
      } else if (!Allowed(kind, board)) {
        problems.push_back(
            fmt::format("the kind {} at {} cannot stand on the {}", Code(kind), Where(cell), name));
      }
    }
  };
  // The main board is checked as plain even when the level has a sub-board; the variant only says
  // what may stand on the sub-board.
  check(file.grid, BoardVariant::kPlain, "main board");
  check(file.sub_grid, variant, "sub-board");

  // Anchors and hinges are counted on the main board alone. A plain board has neither, a hanging
  // box needs exactly one anchor and at least one hinge, and a board of wheels needs one anchor or
  // more but no hinge.
  const int anchors = CountCodes(file.grid, [](int code) { return code == Code(Anchor); });
  const int hinges = CountCodes(file.grid, [](int code) { return IsHinge(KindOfCode(code)); });
  if (variant == BoardVariant::kPlain && anchors + hinges > 0)
    problems.push_back("a plain board holds an anchor or a hinge");
  if (variant != BoardVariant::kPlain && (anchors == 0 || file.sub_grid.empty()))
    problems.push_back("a board with a sub-board lacks its anchor or its sub-board file");
  if (variant == BoardVariant::kHangingBox && (anchors != 1 || hinges < 1))
    problems.push_back("a hanging box needs one anchor and its hinges");
  if (variant == BoardVariant::kRotating && hinges > 0) problems.push_back("hinges on a board of wheels");
  const auto is_core = [](int code) {
    return KindOfCode(code) == CoreMonster || KindOfCode(code) == EnergyCore;
  };
  // The opposite case, a round board without its core, is found by `CheckGoal`.
  if (!IsRoundBoard(file.settings.type) && CountCodes(file.grid, is_core) > 0)
    problems.push_back("a core stands on a board that does not turn");
  const auto is_monster = [](int code) {
    const BubbleKind kind = KindOfCode(code);
    return kind == SmallMonster || kind == TigerMonster || kind == DragonMonster;
  };
  if (!IsMonsterDrop(file.settings.type) && CountCodes(file.grid, is_monster) > 0)
    problems.push_back("a monster stands on a board without pots");
  if (IsRoundBoard(file.settings.type) && variant != BoardVariant::kPlain)
    problems.push_back("a round board with a sub-board");
}

// Colours renamed in their order of appearance, in the codes that carry one.
std::string Canonical(const CodeGrid& grid, bool mirrored, std::array<int, 9>& names, int& next_name) {
  std::string text;
  for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
    const int length = Misc::RowLength(row);
    for (int i = 0; i < length; ++i) {
      const int col = mirrored ? length - 1 - i : i;
      int code = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      int base = -1;
      // A colour can appear in several forms, each with its own offset. Taking the offset off
      // gives the colour number: 3 and 103 both give 3, so they share one name and stay
      // recognisable as the same colour.
      for (const int offset : {0, kCoverOffset, EditType, moveEditType, 100}) {
        if (code > offset && code <= offset + maxNormalColorType) base = offset;
      }
      if (base >= 0) {
        int& name = names[static_cast<std::size_t>(code - base)];
        // 0 means not named yet. The rows "5 5 2" and "7 7 4" both become "1 1 2", so boards that
        // differ only in their choice of colours give the same text.
        if (name == 0) name = ++next_name;
        code = base + name;
      }
      if (mirrored) {
        // The pieces that lean one way lean the other in a mirror.
        static const std::pair<int, int> kMirrors[] = {{69, 71}, {70, 72}, {73, 76}, {74, 77}, {75, 78},
                                                       {41, 42}, {44, 45}, {93, 95}, {94, 96}, {207, 208}};
        // The loop runs on after a swap, which works because no code is in two pairs: 69 becomes
        // 71 and no later pair changes it again. A new pair must keep to this.
        for (const auto& [a, b] : kMirrors) {
          if (code == a) {
            code = b;
          } else if (code == b) {
            code = a;
          }
        }
      }
      // The space after each code keeps 1 followed by 1 apart from 11, and the line break keeps
      // rows apart.
      text += code == kNoCell ? "-" : std::to_string(code);
      text += ' ';
    }
    text += '\n';
  }
  return text;
}

std::string CanonicalBoard(const LevelFile& file, bool mirrored) {
  // One set of names serves both grids, so a colour that is on both has the same name in both, and
  // how the sub-board's colours relate to the main board's counts in the comparison.
  std::array<int, 9> names{};
  int next_name = 0;
  return Canonical(file.grid, mirrored, names, next_name) + "|" +
         Canonical(file.sub_grid, mirrored, names, next_name);
}

}  // namespace

// Codes from 101 to 200 are solid tokens of the kind in their last two digits, and start at the
// later of the two levels: 103 gives max(10, 1) = 10 and 115 gives max(10, 48) = 48. The recursion
// goes one step deep, as the remainder is below 100; 200 has the remainder 0 and is no kind.
int FirstLevelOfCode(int code) {
  if (code > 100 && code <= 200) {
    const int kind = code % 100;
    return kind == 0 ? 0 : std::max(kSolidTokensFrom, FirstLevelOfCode(kind));
  }
  for (const Introduction& entry : kKindIntroductions) {
    if (code >= entry.first_code && code <= entry.last_code) return entry.level;
  }
  return 0;
}

std::string BoardSignature(const LevelFile& file) {
  // A board and its mirror image give the same two texts in opposite order, so the smaller one is
  // the same for both. Equal signatures thus mean the same board, apart from the choice of colours
  // and from left and right.
  return std::min(CanonicalBoard(file, false), CanonicalBoard(file, true));
}

std::vector<std::string> CheckLevel(int level, const LevelFile& file) {
  std::vector<std::string> problems;
  if (file.grid.empty()) problems.push_back("the board is empty");
  // `CheckTurningCircle` sizes the play area for eleven rows.
  if (IsRoundBoard(file.settings.type) && file.grid.size() > 11)
    problems.push_back("a round board of over 11 rows");
  CheckKinds(file, problems);
  CheckHolds(file, problems);
  CheckPieces(file.grid, "main board", problems);
  CheckPieces(file.sub_grid, "sub-board", problems);
  CheckGoal(level, file, problems);
  if (IsRoundBoard(file.settings.type)) CheckTurningCircle(file, problems);
  return problems;
}

// Counts levels and not cells: the set takes a kind once per level, however many of its cells
// there are. The result only means something for a full road, so `CheckFolder` calls this when it
// has read every level.
std::vector<std::string> CheckKindsInUse(const std::map<int, LevelFile>& levels) {
  constexpr std::size_t kFewestLevels = 3;
  std::map<int, std::vector<int>> holders;
  for (const auto& [level, file] : levels) {
    std::set<int> kinds;
    for (const CodeGrid* grid : {&file.grid, &file.sub_grid}) {
      for (const Index cell : CellsWhere(*grid, Stands)) kinds.insert(Code(KindOfCode(CodeAt(*grid, cell))));
    }
    for (const int kind : kinds) holders[kind].push_back(level);
  }
  std::vector<std::string> problems;
  for (const Introduction& entry : kKindIntroductions) {
    for (int kind = entry.first_code; kind <= entry.last_code; ++kind) {
      // Indexing with a kind that no level holds adds an empty list, which then counts as too few
      // and is reported as "none".
      const std::vector<int>& found = holders[kind];
      if (found.size() >= kFewestLevels) continue;
      problems.push_back(fmt::format("the kind {} stands on fewer than {} levels: {}", kind, kFewestLevels,
                                     found.empty() ? "none" : fmt::format("{}", fmt::join(found, ", "))));
    }
  }
  return problems;
}

std::vector<std::string> CheckRoad(const std::map<int, LevelFile>& levels) {
  std::vector<std::string> problems;
  const auto report = [&](int level, const std::string& problem) {
    problems.push_back(fmt::format("level {}: {}", level, problem));
  };
  std::map<std::string, int> boards;
  for (const auto& [level, file] : levels) {
    // `emplace` leaves the first entry in place and levels come in rising order, so a repeat is
    // reported on the later level and names the earliest one with that board.
    const auto [seen, added] = boards.emplace(BoardSignature(file), level);
    if (!added) report(level, fmt::format("its board repeats that of level {}", seen->second));

    const GameType type = file.settings.type;
    if (const int first = IntroductionOf(type); first > level)
      report(level, fmt::format("its game type comes before its tutorial on level {}", first));
    if (const int first = IntroductionOf(file.settings.variant); first > level)
      report(level, fmt::format("its sub-board comes before its tutorial on level {}", first));
    std::set<int> early;
    for (const CodeGrid* grid : {&file.grid, &file.sub_grid}) {
      for (const Index cell : CellsWhere(*grid, Stands)) {
        const int code = CodeAt(*grid, cell);
        // The insertion is tried only for codes that come too early, and succeeds once for each
        // code, so a code that fills half the board gives a single line for the level.
        if (const int first = FirstLevelOfCode(code); first > level && early.insert(code).second)
          report(level, fmt::format("the code {} comes before its tutorial on level {}", code, first));
      }
    }

    constexpr int kLongestRun = 3;
    // Runs are counted from level 11 on: level 14 is the first to be tested, against 13, 12 and
    // 11.
    if (level > 10 + kLongestRun) {
      bool same = true;
      for (int back = 1; back <= kLongestRun; ++back) {
        const auto earlier = levels.find(level - back);
        // A level that is not in the map breaks the run. In a longer run, each level from the
        // fourth on is reported.
        same = same && earlier != levels.end() && earlier->second.settings.type == type;
      }
      if (same)
        report(level, fmt::format("the fourth level in a row of game type {}", static_cast<int>(type)));
    }
  }
  return problems;
}

}  // namespace orbly
