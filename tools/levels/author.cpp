#include "levels/author.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "levels/motifs.h"
#include "levels/soundness.h"
#include "model/chapters.h"
#include "pieces/ranges.h"

namespace orbly {
namespace {

using enum BubbleKind;

constexpr int kTutorialLevels[] = {24,  29,  38,  48,  50,  79,  84,  90,  101, 114, 141,
                                   163, 181, 201, 215, 224, 252, 301, 401, 431, 461};

// Levels that the reward tasks ask three stars of, designed for them: the pots of the monster drop boards pay
// for three.
constexpr int kStarLevels[] = {22, 36, 109};

// Levels laid out by the tool whose pieces were then placed by hand, so that every kind stands on a few
// levels: the diagonal lasers, the windmills 202 to 205, the tilted planks and the bubbles of any colour.
constexpr int kFinishedByHand[] = {27,  37,  53,  169, 243, 257, 292, 299,
                                   348, 355, 377, 397, 450, 471, 476, 488};

struct TypeWeight {
  GameType type;
  int weight;
};
constexpr TypeWeight kTypeWeights[] = {
    {GameType::kTopClearing, 30},    {GameType::kRescue, 24},   {GameType::kMonsterDrop, 13},
    {GameType::kRotatingMonster, 9}, {GameType::kTimed, 9},     {GameType::kPressure, 8},
    {GameType::kEnergyCore, 9},      {GameType::kTigerDrop, 9}, {GameType::kDragonDrop, 9},
};

int& Cell(CodeGrid& cells, Index cell) {
  return cells[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
}

bool IsPlainColor(int code) {
  return code >= 1 && code <= maxNormalColorType;
}

// The plain colour cells from row `first` to row `last`.
std::vector<Index> ColorCells(const CodeGrid& cells, int first = 0, int last = G::rows) {
  std::vector<Index> found;
  for (int row = first; row < std::min(last + 1, static_cast<int>(cells.size())); ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      if (IsPlainColor(CodeAt(cells, {row, col}))) found.push_back({row, col});
    }
  }
  return found;
}

// How many levels in a row would have the game type, with `level` among them.
int RunWith(int level, GameType type, const std::map<int, LevelFile>& road) {
  int run = 1;
  for (const int step : {-1, 1}) {
    for (int other = level + step;; other += step) {
      const auto found = road.find(other);
      if (found == road.end() || found->second.settings.type != type) break;
      ++run;
    }
  }
  return run;
}

GameType PickType(int level, Random& random, const std::map<int, LevelFile>& road) {
  int total = 0;
  std::vector<TypeWeight> open;
  for (const TypeWeight& entry : kTypeWeights) {
    LevelFile probe;
    probe.settings.type = entry.type;
    // After level 10 no game type runs for more than three levels.
    if (RunWith(level, entry.type, road) > 3) continue;
    if (CheckRoad({{level, probe}}).empty()) {
      open.push_back(entry);
      total += entry.weight;
    }
  }
  int draw = random.Below(total);
  for (const TypeWeight& entry : open) {
    if ((draw -= entry.weight) < 0) return entry.type;
  }
  return GameType::kTopClearing;
}

// Places `kind` on some of `cells` that are far enough apart.
std::vector<Index> Scatter(const std::vector<Index>& cells, Random& random, int count) {
  std::vector<Index> chosen;
  for (int tries = 0; tries < 200 && static_cast<int>(chosen.size()) < count && !cells.empty(); ++tries) {
    const Index cell = random.Pick(cells);
    const bool apart = std::ranges::none_of(chosen, [&](Index other) {
      return std::abs(other.row - cell.row) + std::abs(other.col - cell.col) < 3;
    });
    if (apart) chosen.push_back(cell);
  }
  return chosen;
}

bool AllColor(const CodeGrid& cells, Index cell, std::initializer_list<HexStep> steps) {
  return std::ranges::all_of(steps, [&](HexStep step) { return IsPlainColor(CodeAt(cells, cell + step)); });
}

int PlaceFriends(CodeGrid& cells, Random& random, int level, std::string& idea) {
  int friends = 0;
  // Friends sit high up, where the board holds them fast, so that they must be dug out.
  const int high = std::max(2, static_cast<int>(cells.size()) / 2);
  const auto places = [&] { return ColorCells(cells, 1, high); };
  if (FirstLevelOfCode(Code(BigFriend)) <= level && random.Below(3) == 0) {
    for (const Index cell : Scatter(places(), random, 1)) {
      if (!AllColor(cells, cell, {kUpLeft, kUpRight, kLeft, kRight, kDownLeft, kDownRight})) continue;
      Cell(cells, cell) = Code(BigFriend);
      for (const Index part : Misc::GetNeighbours(cell)) Cell(cells, part) = Code(BigFriendPart);
      ++friends;
      idea += ", a big friend";
    }
  }
  if (FirstLevelOfCode(Code(MiddleFriend)) <= level && random.Below(2) == 0) {
    for (const Index cell : Scatter(places(), random, random.Between(1, 2))) {
      if (!AllColor(cells, cell, {kUpLeft, kUpRight})) continue;
      Cell(cells, cell) = Code(MiddleFriend);
      Cell(cells, cell + kUpLeft) = Code(MiddleFriendPart);
      Cell(cells, cell + kUpRight) = Code(MiddleFriendPart);
      ++friends;
      idea += ", a middle friend";
    }
  }
  const int small = std::max(0, random.Between(2, 4) - friends);
  for (const Index cell : Scatter(places(), random, small)) {
    Cell(cells, cell) = Code(SmallFriend);
    ++friends;
  }
  if (friends > 0) idea += fmt::format(", {} friends to free", friends);
  return friends;
}

int PlaceMonsters(CodeGrid& cells, Random& random, GameType type, std::string& idea) {
  const BubbleKind monster = type == GameType::kTigerDrop    ? TigerMonster
                             : type == GameType::kDragonDrop ? DragonMonster
                                                             : SmallMonster;
  const int wanted = monster == SmallMonster ? random.Between(2, 4) : random.Between(1, 2);
  int placed = 0;
  for (const Index cell : Scatter(ColorCells(cells, 1), random, wanted)) {
    // Each monster sits on a ledge of solid bubbles.
    if (!AllColor(cells, cell, {kDownLeft, kDownRight})) continue;
    Cell(cells, cell) = Code(monster);
    Cell(cells, cell + kDownLeft) += 100;
    Cell(cells, cell + kDownRight) += 100;
    ++placed;
  }
  idea += fmt::format(", {} monsters on ledges", placed);
  return placed;
}

struct Family {
  int level;  ///< Where it is introduced.
  const char* name;
  void (*place)(CodeGrid&, Random&);
  bool needs_a_wall = false;  ///< Only for a board that hangs by the side walls, without a box.
};

void PlaceStones(CodeGrid& cells, Random& random) {
  // A shelf of stones to get round, with a way through.
  const int row = random.Between(1, std::max(1, static_cast<int>(cells.size()) - 2));
  const int gap = random.Below(G::cols);
  for (int col = 0; col < Misc::RowLength(row); ++col) {
    if (std::abs(col - gap) > 1 && IsPlainColor(CodeAt(cells, {row, col})) && random.Below(3) > 0)
      Cell(cells, {row, col}) = random.Below(2) ? Code(InertStone) : Code(InertWood);
  }
}

void PlaceSome(CodeGrid& cells, Random& random, std::initializer_list<BubbleKind> kinds, int count,
               int from_row) {
  for (const Index cell : Scatter(ColorCells(cells, from_row), random, count)) {
    Cell(cells, cell) = Code(*(kinds.begin() + random.Below(static_cast<int>(kinds.size()))));
  }
}

void PlaceBombs(CodeGrid& cells, Random& random) {
  PlaceSome(cells, random, {Bomb, LineBomb}, random.Between(1, 3), 1);
}
void PlaceShotCounters(CodeGrid& cells, Random& random) {
  PlaceSome(cells, random, {AddShots}, random.Between(1, 2), 1);
  PlaceSome(cells, random, {ReduceShots}, random.Between(1, 2), 0);
}
void PlaceLightning(CodeGrid& cells, Random& random) {
  PlaceSome(cells, random, {Lightning}, random.Between(1, 2), 1);
}
void PlaceIce(CodeGrid& cells, Random& random) {
  // A crust of ice and snow across one row.
  const int row = random.Between(0, std::max(0, static_cast<int>(cells.size()) - 3));
  const BubbleKind crust = random.Below(2) ? Ice : Snow;
  for (int col = 0; col < Misc::RowLength(row); ++col) {
    if (IsPlainColor(CodeAt(cells, {row, col})) && random.Below(3) > 0) Cell(cells, {row, col}) = Code(crust);
  }
}
void PlaceCovers(CodeGrid& cells, Random& random) {
  for (const Index cell : ColorCells(cells)) {
    if (random.Below(6) == 0) Cell(cells, cell) += kCoverOffset;
  }
}
void PlaceVortices(CodeGrid& cells, Random& random) {
  PlaceSome(cells, random, {Vortex}, random.Between(1, 2), 2);
}
void PlaceBouncers(CodeGrid& cells, Random& random) {
  // A pad on each side wall, its partner above it.
  const int row = random.Between(2, std::max(2, static_cast<int>(cells.size()) - 2)) | 1;
  const Index left{row, 0};
  const Index right{row, Misc::RowLength(row) - 1};
  if (IsPlainColor(CodeAt(cells, left)) && IsPlainColor(CodeAt(cells, left + kUpLeft))) {
    Cell(cells, left) = Code(LeftBounce);
    Cell(cells, left + kUpLeft) = Code(LeftBouncePartner);
  }
  if (IsPlainColor(CodeAt(cells, right)) && IsPlainColor(CodeAt(cells, right + kUpRight))) {
    Cell(cells, right) = Code(RightBounce);
    Cell(cells, right + kUpRight) = Code(RightBouncePartner);
  }
}

void PlaceTurnColors(CodeGrid& cells, Random& random) {
  PlaceSome(cells, random, {TurnColor}, random.Between(2, 4), 1);
}
void PlaceWindmill(CodeGrid& cells, Random& random) {
  // One windmill low on the board, its arms all round it.
  for (const Index cell : Scatter(ColorCells(cells, 2), random, 1)) {
    if (!AllColor(cells, cell, {kUpLeft, kUpRight, kLeft, kRight, kDownLeft, kDownRight})) continue;
    // The red one, or one of the five that differ from it in colour, sails and speed.
    const int body = random.Below(6);
    Cell(cells, cell) = body == 0 ? Code(Windmill) : Code(BubbleKind::WindmillVariantFirst) + body - 1;
    for (const Index arm : Misc::GetNeighbours(cell)) Cell(cells, arm) = Code(WindmillArm);
  }
}
void PlaceClouds(CodeGrid& cells, Random& random) {
  for (const Index cell : ColorCells(cells)) {
    if (random.Below(8) == 0) Cell(cells, cell) += EditType;
  }
}

void PlaceSplashes(CodeGrid& cells, Random& random) {
  PlaceSome(cells, random, {Splash}, random.Between(1, 3), 2);
  // Now and then a paint pot high up, to hand out more.
  if (random.Below(3) == 0) PlaceSome(cells, random, {SplashLauncher}, 1, 0);
}
void PlaceAddBalls(CodeGrid& cells, Random& random) {
  // Beside a gap, where they have empty neighbours to fill.
  std::vector<Index> edges;
  for (const Index cell : ColorCells(cells, 2)) {
    const auto neighbours = Misc::GetNeighbours(cell);
    if (std::ranges::any_of(neighbours, [&](Index next) {
          return next.row < static_cast<int>(cells.size()) && CodeAt(cells, next) == kNoCell;
        }))
      edges.push_back(cell);
  }
  for (const Index cell : Scatter(edges, random, random.Between(1, 3))) Cell(cells, cell) = Code(AddBall);
}
// A beam that rises from beside a side wall into the board and guards the pocket between itself and the wall.
// Its gun stands one cell off the wall with room below and beside it, so that a shot can slip past the gun
// along the wall, and hangs from the pocket.
bool PlaceRisingLaser(CodeGrid& cells, Random& random) {
  constexpr int kSpan = 4;
  const int rows = static_cast<int>(cells.size());
  const bool left = random.Below(2) == 0;
  const HexStep rise = left ? kUpRight : kUpLeft;
  // The gun on an odd row, low on the board, its partner four rows above it.
  const int row = (random.Between(kSpan + 1, std::max(kSpan + 1, rows - 1)) - 1) | 1;
  const Index gun{row, left ? 1 : Misc::RowLength(row) - 2};
  const Index partner = gun + kSpan * rise;
  if (!IsPlainColor(CodeAt(cells, gun)) || !IsPlainColor(CodeAt(cells, partner))) return false;
  if (!IsPlainColor(CodeAt(cells, gun + (left ? kUpLeft : kUpRight))) ||
      !AllColor(cells, partner, {kUpLeft, kUpRight}))
    return false;
  Cell(cells, gun) = Code(left ? Laser60 : Laser120);
  Cell(cells, partner) = Code(left ? Laser60Partner : Laser120Partner);
  for (int step = 1; step < kSpan; ++step) Cell(cells, gun + step * rise) = kNoCell;
  for (int below = row; below < rows; ++below) {
    const int wall = left ? 0 : Misc::RowLength(below) - 1;
    Cell(cells, {below, wall}) = kNoCell;
    if (below > row) Cell(cells, {below, left ? wall + 1 : wall - 1}) = kNoCell;
  }
  DropLooseCells(cells);
  return true;
}

void PlaceLaser(CodeGrid& cells, Random& random) {
  // A beam across the board, low enough that the bubbles above it must be reached round its ends, or now and
  // then one that rises from beside a wall.
  constexpr int kSpan = 4;
  const int rows = static_cast<int>(cells.size());
  if (random.Below(3) == 0) {
    for (int tries = 0; tries < 20; ++tries) {
      if (PlaceRisingLaser(cells, random)) return;
    }
  }
  for (int tries = 0; tries < 20; ++tries) {
    const int row = random.Between(2, std::max(2, rows - 2));
    const int col = random.Below(Misc::RowLength(row) - kSpan);
    const Index left{row, col};
    const Index right{row, col + kSpan};
    if (!AllColor(cells, left, {kUpLeft, kUpRight}) || !AllColor(cells, right, {kUpLeft, kUpRight})) continue;
    if (!IsPlainColor(CodeAt(cells, left)) || !IsPlainColor(CodeAt(cells, right))) continue;
    Cell(cells, left) = Code(Laser0);
    Cell(cells, right) = Code(Laser0Partner);
    for (int between = col + 1; between < col + kSpan; ++between) Cell(cells, {row, between}) = kNoCell;
    DropLooseCells(cells);
    return;
  }
}

// An energy track at the foot of a pillar of bubbles down a side wall, the pillar built where the board has
// none: a well is cleared below and beside the track's mouth, so that a shot can be sent in, and a lane from
// its upper end, up and away from the wall, so that the shot it throws reaches into the board.
void PlaceEnergyTrack(CodeGrid& cells, Random& random) {
  const std::vector<Index> colored = ColorCells(cells);
  if (colored.empty()) return;
  const bool left = random.Below(2) == 0;
  const auto wall_col = [&](int row) { return left ? 0 : Misc::RowLength(row) - 1; };
  // The upper end stands on an odd row, three rows down or more, and the mouth no deeper than the board.
  const int rows = static_cast<int>(cells.size());
  const int top = random.Between(1, std::max(1, std::min(4, (rows - 3) / 2))) * 2 + 1;
  while (static_cast<int>(cells.size()) < top + 3) {
    CodeRow empty;
    empty.fill(kNoCell);
    cells.push_back(empty);
  }
  int color = CodeAt(cells, random.Pick(colored));
  for (int row = 0; row < top; ++row) {
    int& code = Cell(cells, {row, wall_col(row)});
    if (IsPlainColor(code)) {
      color = code;
    } else {
      code = color;
    }
  }
  const Index start{top, wall_col(top)};
  const Index middle = start + (left ? kDownLeft : kDownRight);
  const Index end{top + 2, start.col};
  const Vec2 side(left ? 1.f : -1.f, 0);
  const Vec2 exit = CellPoint(start) + Vec2(side.x, -1) * (20.f / G::radius);
  const Vec2 throw_way = glm::normalize(Vec2(side.x * 0.5f, -0.7f));
  for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const Vec2 at = CellPoint({row, col});
      const Vec2 from_exit = at - exit;
      const float along = glm::dot(from_exit, throw_way);
      const float across = std::abs(from_exit.x * throw_way.y - from_exit.y * throw_way.x);
      const bool lane = along > -1 && along < 4 && across < 1.75f;
      const bool well = row > top && side.x * at.x < -5.5f;
      if (lane || well) Cell(cells, {row, col}) = kNoCell;
    }
  }
  Cell(cells, start) = Code(left ? LeftTrackStart : RightTrackStart);
  Cell(cells, middle) = Code(left ? LeftTrack : RightTrack);
  Cell(cells, end) = Code(left ? LeftTrackEnd : RightTrackEnd);
  DropLooseCells(cells);
}

// Cold eruptions low on the board, each with its whole path on the board; now and then a bomb at the end of
// the path, which the eruption sets off.
void PlaceEruptions(CodeGrid& cells, Random& random) {
  struct Way {
    BubbleKind kind;
    HexStep step;
  };
  constexpr Way kWays[] = {{EruptionLeft, kLeft},
                           {EruptionRight, kRight},
                           {EruptionCenter, kRight},
                           {EruptionLeftOblique, kUpLeft},
                           {EruptionRightOblique, kUpRight}};
  constexpr int kReach = 3;
  for (const Index cell : Scatter(ColorCells(cells, 3), random, random.Between(1, 2))) {
    const Way& way = kWays[random.Below(5)];
    const Index last = cell + kReach * way.step;
    const bool whole = HasCell(cells, last) && last.row >= 1 && last.col <= 9 &&
                       (way.kind != EruptionCenter || HasCell(cells, cell + kReach * kLeft));
    if (!whole) continue;
    Cell(cells, cell) = Code(way.kind);
    if (random.Below(2) == 0 && IsPlainColor(CodeAt(cells, last)))
      Cell(cells, last) = Code(random.Below(2) ? Bomb : LineBomb);
  }
}

// A plank out from a side wall, or one from each: a shelf that turns shots aside and takes no bubble, or,
// lower down, a ramp tilted up into the board.
void PlanksAt(CodeGrid& cells, int row, bool left, bool tilted) {
  const Index at{row, left ? 0 : Misc::RowLength(row) - 1};
  if (!IsPlainColor(CodeAt(cells, at))) return;
  const HexStep along = tilted ? (left ? kUpRight : kUpLeft) : (left ? kRight : kLeft);
  Cell(cells, at) = Code(tilted ? (left ? Scheme60 : Scheme120) : (left ? Scheme0 : Scheme180));
  for (int step = 1; step <= 2; ++step) {
    if (HasCell(cells, at + step * along)) Cell(cells, at + step * along) = kNoCell;
  }
}
void PlacePlanks(CodeGrid& cells, Random& random) {
  const int rows = static_cast<int>(cells.size());
  const int sides = random.Below(3);  // The left wall, the right one, or both.
  const auto at_wall = [&](int row, bool left) {
    return IsPlainColor(CodeAt(cells, {row, left ? 0 : Misc::RowLength(row) - 1}));
  };
  // A row whose wall cells the board reaches, from a random one down.
  const int first = random.Between(2, std::max(2, rows - 2));
  for (int step = 0; step < rows - 2; ++step) {
    const int row = 2 + (first - 2 + step) % std::max(1, rows - 3);
    if ((sides != 1 && !at_wall(row, true)) || (sides != 0 && !at_wall(row, false))) continue;
    const bool tilted = row >= 4 && random.Below(3) == 0;
    if (sides != 1) PlanksAt(cells, row, /*left=*/true, tilted);
    if (sides != 0) PlanksAt(cells, row, /*left=*/false, tilted);
    DropLooseCells(cells);
    return;
  }
}

// The launcher hangs in the board with its two feet below it.
void PlaceBombLauncher(CodeGrid& cells, Random& random) {
  for (const Index cell : Scatter(ColorCells(cells, 1), random, 1)) {
    if (!AllColor(cells, cell, {kDownLeft, kDownRight})) continue;
    Cell(cells, cell) = Code(BombLauncher);
    Cell(cells, cell + kDownLeft) = Code(BombLauncherLeft);
    Cell(cells, cell + kDownRight) = Code(BombLauncherRight);
  }
}

constexpr Family kFamilies[] = {
    {9, "stones to get round", PlaceStones},
    {9, "bombs", PlaceBombs},
    {24, "shot counters", PlaceShotCounters},
    {29, "lightning", PlaceLightning},
    {38, "a crust of ice or snow", PlaceIce},
    {50, "covered bubbles", PlaceCovers},
    {79, "vortices", PlaceVortices},
    {90, "bounce pads on the walls", PlaceBouncers},
    {114, "turn-colour bubbles", PlaceTurnColors},
    {163, "a windmill", PlaceWindmill},
    {181, "clouds", PlaceClouds},
    {201, "wet paint", PlaceSplashes},
    {215, "add-ball bubbles", PlaceAddBalls},
    {224, "a laser", PlaceLaser, /*needs_a_wall=*/true},
    {301, "an energy track", PlaceEnergyTrack, /*needs_a_wall=*/true},
    {401, "cold eruptions", PlaceEruptions},
    {431, "planks", PlacePlanks, /*needs_a_wall=*/true},
    {461, "a bomb launcher", PlaceBombLauncher},
};

int ColorsOf(int chapter, int level, Random& random) {
  if (level < 40) return random.Between(3, 4);
  return std::min(7, 3 + chapter + random.Below(2) - (chapter > 2 ? 1 : 0));
}

int DepthOf(int chapter, Random& random) {
  return random.Between(5 + chapter, 8 + chapter);
}

// A wheel turns in a clearing of the main board; its grid is the sub-board file.
void AddWheels(LevelPlan& plan, Random& random) {
  CodeGrid& main = plan.file.grid;
  Outline wheel = WheelOutline(random);
  const bool big = CodeAt(wheel.cells, {2, 5}) != kNoCell;
  const int anchor_row = big ? 6 : random.Between(3, 5);
  while (static_cast<int>(main.size()) < anchor_row + (big ? 4 : 3)) main.push_back(main.back());
  std::vector<Index> anchors;
  if (big || random.Below(2) == 0) {
    anchors.push_back({anchor_row, 5});
  } else {
    anchors = {{anchor_row, 2}, {anchor_row, 8}};
  }
  const float clearance = big ? 6.5f : 4.4f;
  for (int row = 1; row < static_cast<int>(main.size()); ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) {
      const Vec2 at = CellPoint({row, col});
      for (const Index anchor : anchors) {
        const Vec2 hub = CellPoint(anchor);
        if (std::hypot(at.x - hub.x, at.y - hub.y) < clearance) Cell(main, {row, col}) = kNoCell;
      }
    }
  }
  DropLooseCells(main);
  while (static_cast<int>(main.size()) <= anchor_row) {
    CodeRow empty;
    empty.fill(kNoCell);
    main.push_back(empty);
  }
  for (const Index anchor : anchors) Cell(main, anchor) = Code(Anchor);
  ColorOutline(wheel.cells, random, std::min(4, ColorsOf(2, 60, random)));
  Cell(wheel.cells, kCenterCell) = Code(Hub);
  plan.file.sub_grid = wheel.cells;
  plan.file.settings.variant = BoardVariant::kRotating;
  plan.idea += anchors.size() > 1 ? ", two wheels" : big ? ", a big wheel" : ", a wheel";
}

// The box hangs on two chains from hinges in the roof.
void AddBox(LevelPlan& plan, Random& random, int colors) {
  CodeGrid& main = plan.file.grid;
  const int roof = random.Between(2, 3);
  main.resize(static_cast<std::size_t>(roof));
  for (CodeRow& row : main) {
    for (int& code : row) {
      if (code == kNoCell) code = 1 + random.Below(colors);
    }
  }
  for (int col = Misc::RowLength(roof - 1); col < G::cols; ++col) Cell(main, {roof - 1, col}) = kNoCell;
  const int spread = random.Between(2, 4);
  for (const int col : {5 - spread, 4 + spread}) {
    int& code = Cell(main, {roof - 1, col});
    code = moveEditType + (IsPlainColor(code) ? code : 1);
  }
  CodeRow below;
  below.fill(kNoCell);
  below[5] = Code(Anchor);
  main.push_back(below);
  Outline box = BoxOutline(random);
  ColorOutline(box.cells, random, colors);
  plan.file.sub_grid = box.cells;
  plan.file.settings.variant = BoardVariant::kHangingBox;
  plan.idea += ", " + box.name + " on chains";
}

// The cells around the core take turns of colour, so that no single chain frees the core.
void RingTheCore(CodeGrid& cells, Random& random, int colors) {
  const int first = random.Below(colors);
  int turn = 0;
  for (const Index cell : Misc::GetNeighbours(kCenterCell)) {
    if (CodeAt(cells, cell) != kNoCell)
      Cell(cells, cell) = 1 + (first + turn++ % std::min(colors, 3)) % colors;
  }
}

int CountCells(const CodeGrid& cells) {
  int count = 0;
  for (const CodeRow& row : cells)
    count += static_cast<int>(std::ranges::count_if(row, [](int c) { return c != kNoCell; }));
  return count;
}

}  // namespace

bool IsDesignedByHand(int level) {
  return level <= 20 || std::ranges::find(kTutorialLevels, level) != std::end(kTutorialLevels) ||
         std::ranges::find(kStarLevels, level) != std::end(kStarLevels) ||
         std::ranges::find(kFinishedByHand, level) != std::end(kFinishedByHand) ||
         level == G::GameMaxLevel;  // The finale.
}

double WinRateWanted(int level) {
  if (level <= 20) return 0.95;
  constexpr double kChapterRate[] = {0.85, 0.76, 0.68, 0.6, 0.52};
  const double base = kChapterRate[ChapterOf(level).number - 1];
  const int place = level % 10;
  if (place == 0) return std::min(0.95, base + 0.2);  // The easy level after a hard one.
  if (place == 9) return std::max(0.25, base - 0.2);  // The hard one.
  return std::clamp(base + 0.1 - 0.02 * place, 0.25, 0.95);
}

LevelPlan LayOutLevel(int level, std::uint64_t seed, const std::map<int, LevelFile>& road, int extra_colors,
                      std::optional<GameType> fixed_type) {
  Random random(seed * 1000003u + static_cast<std::uint64_t>(level));
  const int chapter = ChapterOf(level).number;
  LevelPlan plan;
  LevelSettings& settings = plan.file.settings;
  settings.type = PickType(level, random, road);
  if (fixed_type) settings.type = *fixed_type;
  const GameType type = settings.type;
  const int colors = std::min(maxNormalColorType, ColorsOf(chapter, level, random) + extra_colors);

  Outline outline;
  if (IsRoundBoard(type)) {
    outline = RoundOutline(random);
  } else {
    int depth = DepthOf(chapter, random);
    if (type == GameType::kTimed) depth = random.Between(5, 6 + chapter / 2);
    // A sinking board has no budget: it is made harder by more rows to clear.
    if (type == GameType::kPressure) depth = random.Between(5, 6 + chapter / 2) + 2 * extra_colors;
    // Against the clock, a board that can be cut loose.
    outline = HangingOutline(random, depth, type == GameType::kTimed);
  }
  ColorOutline(outline.cells, random, colors, type == GameType::kPressure && random.Below(2) == 0);
  plan.file.grid = outline.cells;
  plan.idea = fmt::format("{}, {} colours", outline.name, colors);

  const bool may_have_sub_board = type == GameType::kTopClearing || type == GameType::kRescue;
  if (may_have_sub_board && level >= 48 && random.Below(4) == 0) {
    level >= 84 && random.Below(2) == 0 ? AddBox(plan, random, colors) : AddWheels(plan, random);
  }

  // The pieces of the chapter: more families, and more of the newer ones, further on.
  std::vector<const Family*> open;
  const bool has_walls = !IsRoundBoard(type) && settings.variant != BoardVariant::kHangingBox;
  for (const Family& family : kFamilies) {
    if (family.level <= level && (has_walls || !family.needs_a_wall)) open.push_back(&family);
  }
  const int families =
      std::min<int>(static_cast<int>(open.size()), random.Between(chapter > 1 ? 1 : 0, chapter));
  for (int i = 0; i < families; ++i) {
    // Lean towards the newest family, but only with the first pick, so that the older ones, of which the late
    // chapters have many, still come often.
    const std::size_t pick = i == 0 && random.Below(2) == 0
                                 ? open.size() - 1
                                 : static_cast<std::size_t>(random.Below(static_cast<int>(open.size())));
    const Family* family = open[pick];
    family->place(plan.file.grid, random);
    plan.idea += fmt::format(", {}", family->name);
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
  }

  switch (type) {
    case GameType::kRescue: {
      const bool boxed = settings.variant == BoardVariant::kHangingBox;
      const int on_main = PlaceFriends(boxed ? plan.file.sub_grid : plan.file.grid, random, level, plan.idea);
      settings.target = std::max(1, on_main);
      break;
    }
    case GameType::kMonsterDrop:
    case GameType::kTigerDrop:
    case GameType::kDragonDrop:
      settings.target = std::max(1, PlaceMonsters(plan.file.grid, random, type, plan.idea));
      break;
    case GameType::kRotatingMonster:
    case GameType::kEnergyCore:
      Cell(plan.file.grid, kCenterCell) = Code(type == GameType::kEnergyCore ? EnergyCore : CoreMonster);
      RingTheCore(plan.file.grid, random, colors);
      settings.target = 1;
      break;
    case GameType::kTopClearing: {
      const int held =
          static_cast<int>(std::ranges::count_if(plan.file.grid[0], [](int c) { return c != kNoCell; }));
      settings.target = G::cols - held + std::max(1, held * random.Between(7, 10) / 10);
      break;
    }
    case GameType::kTimed:
      settings.target = 60;
      break;
    default:
      settings.target = 0;
  }
  settings.shots = HasUnlimitedShots(type) ? 0 : CountCells(plan.file.grid) / 2 + 8;
  return plan;
}

}  // namespace orbly
