/*
 * Draws a board's shape by testing the point of each cell against a formula, then colours it. An
 * outline function takes its random sizes first and hands `Fill` a test over x and y: cells that
 * pass become 0, the others stay `kNoCell`. `DropLooseCells` then empties what is not joined to
 * the holding cells, and `ColorOutline` turns the zeros that are left into colour codes. The
 * shapes and colours depend on the order in which numbers are drawn from the caller's `Random`, so
 * a draw added or moved changes what later draws give for the same seed.
 */
#include "levels/motifs.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <numbers>

namespace orbly {
namespace {

// The square root of 3: bubbles of radius 1 that touch across two rows are 1 apart sideways and
// this far apart downwards, as 1 + 3 = 2 * 2.
constexpr float kRowHeight = 1.7320508f;
constexpr int kRoundRows = 9;

using Inside = std::function<bool(float x, float y)>;

// Rows have the full width of `CodeRow`, also where `RowLength` is smaller. The cells past that
// length stay `kNoCell`, which `HangingOutline` needs when it looks for rows that are wholly
// empty.
CodeGrid Blank(int rows) {
  CodeRow empty;
  empty.fill(kNoCell);
  return CodeGrid(static_cast<std::size_t>(rows), empty);
}

void ForEachCell(const CodeGrid& cells, const std::function<void(Index)>& visit) {
  for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
    for (int col = 0; col < Misc::RowLength(row); ++col) visit({row, col});
  }
}

// The cell must lie in the grid: a negative row or column would become a huge unsigned index.
// `DropLooseCells` therefore asks `HasCell` first.
int& Cell(CodeGrid& cells, Index cell) {
  return cells[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
}

CodeGrid Fill(int rows, const Inside& inside) {
  CodeGrid cells = Blank(rows);
  ForEachCell(cells, [&](Index cell) {
    const Vec2 at = CellPoint(cell);
    if (inside(at.x, at.y)) Cell(cells, cell) = 0;
  });
  return cells;
}

// The roof that every hanging board holds on to: the whole top row, or the top row with gaps.
bool Roof(float x, float y, int gaps) {
  // Row 0 has y = 0 and row 1 has y = 1.73, so 0.1 parts them whatever the rounding.
  if (y > 0.1f) return false;
  if (gaps == 0) return true;
  // A larger `gaps` sets the gaps further apart, with `gaps` + 1 bubbles between two of them. For
  // 1 the period is 6: x = 0 gives 1 and x = 6 gives 7 mod 6 = 1, both gaps, while 2 and 4 give 3
  // and 5 and are filled. For 2 the gaps are at 0, -8 and 8.
  return std::fmod(std::abs(x) + 1, 2.f * (gaps + 2)) > 1.5f;
}

bool Disc(float x, float y, float cx, float cy, float r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A stalk one bubble wide from the top row down to `bottom`.
bool Stalk(float x, float y, float cx, float bottom) {
  // Cells in a row are 2 apart, so a reach of 1.1 to either side finds a cell in each row and the
  // stalk does not break. With cx = 0 that is x = 0 in an even row, and -1 and 1 in an odd one.
  return std::abs(x - cx) <= 1.1f && y <= bottom;
}

Outline Heart(Random& random, int depth) {
  const float height = depth * kRowHeight;
  const float wide = random.Uniform(8.5f, 10.5f);
  return {Fill(depth,
               [=](float x, float y) {
                 const float X = x / wide * 1.25f;
                 // Turns the axis over, as y grows downwards: y = 0 becomes 1.15 and y = `height`
                 // becomes -1.25, which puts the lobes at the top and the tip at the bottom.
                 const float Y = 1.15f - y / height * 2.4f;
                 const float a = X * X + Y * Y - 1;
                 // The heart curve (X² + Y² - 1)³ = X²Y³; points where the left side is not the
                 // greater lie inside. The roof is added because the curve alone need not reach
                 // the top row.
                 return a * a * a - X * X * Y * Y * Y <= 0 || Roof(x, y, 1);
               }),
          "a heart"};
}

Outline Fish(Random& random, int depth) {
  const float height = depth * kRowHeight;
  const float cy = height * 0.55f;
  const float length = random.Uniform(5.5f, 7.f);
  const bool left = random.Below(2) == 0;
  return {Fill(depth,
               [=](float x0, float y) {
                 // Mirrors the point before any part is tested, so that body, tail and strings
                 // turn round together.
                 const float x = left ? -x0 : x0;
                 // An ellipse about x = -2 whose half height is 0.4 of `height`, since 0.16 is 0.4
                 // squared. Its lowest point is at 0.55 + 0.4 = 0.95 of the height, within the
                 // rows.
                 const bool body = (x + 2) * (x + 2) / (length * length) +
                                       (y - cy) * (y - cy) / (height * height * 0.16f) <=
                                   1;
                 // A wedge that opens away from the body: its half height grows from about 0.4 at
                 // x = 3.5 to about 4.9 at x = 9.5.
                 const bool tail = x > 3.5f && x < 9.5f && std::abs(y - cy) < (x - 3.f) * 0.75f;
                 const bool string = Stalk(x, y, -2, cy) || Stalk(x, y, 5, cy);
                 return body || tail || string || Roof(x, y, 2);
               }),
          "a fish"};
}

Outline Arches(Random& random, int depth) {
  const int count = random.Between(2, 3);
  const float radius = 10.f / count;
  const float height = depth * kRowHeight;
  return {Fill(depth,
               [=](float x, float y) {
                 // Rows 0 and 1 are solid, so the arches have a common beam to hang from.
                 if (y <= kRowHeight + 0.1f) return true;
                 for (int i = 0; i < count; ++i) {
                   const float cx = -10 + radius * (2 * i + 1);
                   // Scales y so that a ring of radius 0.8 * `radius` comes down to half the
                   // height: 0.8 / 1.6 = 0.5. As y starts at 0, just the lower half of each ring
                   // shows. Two arches have `radius` 5 and stand about -5 and 5.
                   const float d = std::hypot((x - cx) * 1.f, y * (radius * 1.f) / height * 1.6f);
                   if (std::abs(d - radius * 0.8f) < 1.25f) return true;
                 }
                 return false;
               }),
          "arches"};
}

Outline Lattice(Random& random, int depth) {
  const int period = random.Between(3, 4);
  const int offset = random.Below(period);
  return {Fill(depth,
               [=](float x, float y) {
                 const int row = static_cast<int>(std::lround(y / kRowHeight));
                 // The 20 keeps the sum above zero for x down to -10, and the 40 below does the
                 // same after `row` is taken off. A negative remainder would pass `< 2` and fill
                 // cells that belong to no bar.
                 const int half = static_cast<int>(std::lround(x)) + 20;
                 // In any row x is even or odd as the row is, so `half + row` is even and `< 2`
                 // lets one remainder through. Each of the two sets of bars thus takes one cell in
                 // `period` along a row; one set leans left on the way down, the other right.
                 const bool bar =
                     (half + row + offset) % (2 * period) < 2 || (half - row + 40) % (2 * period) < 2;
                 return bar || row == 0;
               }),
          "a lattice"};
}

Outline Grapes(Random& random, int depth) {
  const int bunches = random.Between(2, 3);
  const float height = depth * kRowHeight;
  std::vector<std::pair<float, float>> centers;
  for (int i = 0; i < bunches; ++i) {
    const float cx = -10 + 20.f * (i + 0.5f) / bunches + random.Uniform(-1, 1);
    centers.emplace_back(cx, height * random.Uniform(0.55f, 0.7f));
  }
  // The first limit keeps neighbouring bunches from merging much, the second keeps them on the
  // board: a centre at 0.7 of the height plus a radius of 0.3 ends at the full height.
  const float radius = std::min(10.f / bunches - 0.3f, height * 0.3f);
  return {Fill(depth,
               [=](float x, float y) {
                 for (const auto& [cx, cy] : centers) {
                   if (Disc(x, y, cx, cy, radius) || Stalk(x, y, cx, cy)) return true;
                 }
                 return Roof(x, y, 0);
               }),
          "hanging grapes"};
}

Outline Diamond(Random& random, int depth) {
  const float height = depth * kRowHeight;
  const float wide = random.Uniform(7, 10.5f);
  return {Fill(depth,
               [=](float x, float y) {
                 // At y = 0 the second term is 1, which leaves 0.05 * `wide`, about 0.5 at most,
                 // for x. So the tip is the one cell at x = 0, and it fills the gap that `Roof`
                 // leaves there.
                 return std::abs(x) / wide + std::abs(y - height / 2) / (height / 2) <= 1.05f ||
                        Roof(x, y, 1);
               }),
          "a diamond"};
}

Outline Wave(Random& random, int depth) {
  const float phase = random.Uniform(0, 6.28f);
  const float swell = random.Uniform(1.5f, 3.f);
  // The lowest crest is at `base` + `swell`, which is 0.2 * `swell` above the last row. That row
  // stays empty and `HangingOutline` removes it. With depth 6 and swell 2 the last row is at 8.66
  // and the crest at 8.26.
  const float base = (depth - 1) * kRowHeight - swell * 1.2f;
  return {Fill(depth, [=](float x, float y) { return y <= base + swell * std::sin(x * 0.45f + phase); }),
          "a wave"};
}

Outline Chandelier(Random& random, int depth) {
  const float height = depth * kRowHeight;
  const float cy = height * 0.68f;
  const float wide = random.Uniform(7.5f, 10.f);
  const int chains = random.Between(2, 3);
  return {Fill(depth,
               [=](float x, float y) {
                 const bool crown =
                     (x * x) / (wide * wide) + (y - cy) * (y - cy) / (height * height * 0.09f) <= 1;
                 bool chain = false;
                 for (int i = 0; i < chains; ++i) {
                   // Spaces the chains 6 apart about the middle: -3 and 3 for two, -6, 0 and 6 for
                   // three.
                   chain = chain || Stalk(x, y, (i - (chains - 1) / 2.f) * 6.f, cy);
                 }
                 return crown || chain || Roof(x, y, 2);
               }),
          "a chandelier"};
}

Outline Butterfly(Random& random, int depth) {
  const float height = depth * kRowHeight;
  // Below 5, the distance of the upper wings from the middle, so the two wings stay apart and the
  // stalk fills the space between them.
  const float r = std::min(4.6f, height * 0.28f);
  const float lift = random.Uniform(0.3f, 0.45f);
  return {Fill(depth,
               [=](float x, float y) {
                 const bool wings = Disc(x, y, -5, height * lift, r) || Disc(x, y, 5, height * lift, r) ||
                                    Disc(x, y, -4, height * 0.72f, r * 0.7f) ||
                                    Disc(x, y, 4, height * 0.72f, r * 0.7f);
                 return wings || Stalk(x, y, 0, height * 0.85f) || Roof(x, y, 1);
               }),
          "a butterfly"};
}

Outline Valley(Random& random, int depth) {
  const bool peak = random.Below(2) == 0;
  const float height = (depth - 1) * kRowHeight;
  return {Fill(depth,
               [=](float x, float y) {
                 const float t = std::abs(x) / 10.f;
                 // A peak reaches the full height in the middle and a quarter of it at |x| = 10; a
                 // valley goes from 0.35 in the middle to the full height at the sides. The 0.1
                 // below keeps a cell that lies exactly on the edge from being lost to rounding.
                 const float bottom = peak ? height * (1 - t * 0.75f) : height * (0.35f + t * 0.65f);
                 return y <= bottom + 0.1f;
               }),
          peak ? "a hanging peak" : "a valley"};
}

Outline Honeycomb(Random& random, int depth) {
  const int spacing = random.Between(3, 4);
  return {Fill(depth,
               [=](float x, float y) {
                 const int row = static_cast<int>(std::lround(y / kRowHeight));
                 // The top row stays whole so that the rest can hang from it. The last row loses
                 // its end cells: -10 and 10 in an even row, -9 and 9 in an odd one.
                 if (row == 0 || row >= depth - 1) return row == 0 || std::abs(x) < 9;
                 const int half = static_cast<int>(std::lround(x)) + 20;
                 const bool hole_row = row % 3 == 1;
                 return !(hole_row && (half + (row / 3) * spacing) % (2 * spacing) == 0);
               }),
          "a honeycomb"};
}

}  // namespace

Vec2 CellPoint(Index cell) {
  // Odd rows are shifted right by one radius. {0, 5} gives x = 0, while {1, 4} and {1, 5} give -1
  // and 1, on either side of it.
  return {static_cast<float>(2 * cell.col - 10 + (cell.row & 1)), cell.row * kRowHeight};
}

Outline HangingOutline(Random& random, int depth, bool by_necks) {
  static constexpr Outline (*kMotifs[])(Random&, int) = {
      Heart, Fish, Arches, Lattice, Grapes, Diamond, Wave, Chandelier, Butterfly, Valley, Honeycomb};
  static constexpr Outline (*kNecked[])(Random&, int) = {Fish, Grapes, Chandelier, Butterfly};
  Outline outline = by_necks ? kNecked[random.Below(std::size(kNecked))](random, depth)
                             : kMotifs[random.Below(std::size(kMotifs))](random, depth);
  DropLooseCells(outline.cells);
  // A shape may end above the depth asked for, and loose cells may have been dropped. Trailing
  // empty rows are cut, so the grid can come back with fewer than `depth` rows.
  while (!outline.cells.empty() &&
         std::ranges::all_of(outline.cells.back(), [](int code) { return code == kNoCell; })) {
    outline.cells.pop_back();
  }
  return outline;
}

Outline RoundOutline(Random& random) {
  // The board turns about the middle of row 4; its bubbles keep within four rows of it.
  constexpr float kReach = 4 * kRowHeight + 0.05f;
  const Vec2 center = CellPoint(kCenterCell);
  const int petals = random.Between(3, 6);
  const float depth = random.Uniform(0.15f, 0.35f);
  const float turn = random.Uniform(0, 6.28f);
  const bool hollow = random.Below(3) == 0;
  CodeGrid cells = Fill(kRoundRows, [=](float x, float y) {
    const float dx = x - center.x;
    const float dy = y - center.y;
    const float d = std::hypot(dx, dy);
    // The cosine draws the petals: the edge swings between kReach * (1 - 2 * depth) and kReach.
    // Even at depth 0.35 it is about 2.1 at the least, so the centre and the six cells 2 away from
    // it stay filled.
    const float edge = kReach * (1 - depth + depth * std::cos(petals * std::atan2(dy, dx) + turn));
    // Hollows lie between the petals, where the cosine is low, and start beyond the first ring at
    // distance 2.
    if (hollow && d > 2.1f && d < 3.9f && std::cos(petals * std::atan2(dy, dx) + turn) < -0.3f) return false;
    return d <= std::min(edge + 0.3f, kReach);
  });
  DropLooseCells(cells, kCenterCell);
  return {cells, hollow ? "a hollow flower" : "a flower"};
}

Outline BoxOutline(Random& random) {
  const int rows = random.Between(5, 7);
  const float wide = random.Uniform(3, 5.5f);
  const bool round = random.Below(2) == 0;
  CodeGrid cells = Fill(rows, [=](float x, float y) {
    const float t = y / (rows * kRowHeight);
    const float half = round ? wide * std::sin(std::numbers::pi_v<float> * (t * 0.85f + 0.1f)) : 1 + t * wide;
    // At t = 0 `half` is 1, or at most 5.5 * sin(0.1 * pi) = 1.7. With the 0.2 added this is still
    // below 2, so the top row holds x = 0 alone: the cell {0, 5} by which the box is held below.
    return std::abs(x) <= half + 0.2f;
  });
  DropLooseCells(cells, {0, 5});
  return {cells, round ? "a round box" : "a spreading box"};
}

Outline WheelOutline(Random& random) {
  const Vec2 center = CellPoint(kCenterCell);
  // 2.1 takes the centre and its six neighbours, 7 cells; 4.1 adds the next ring, 19 cells. The
  // grid keeps its nine rows either way, so the hub stays at `kCenterCell`.
  const float reach = random.Below(2) == 0 ? 2.1f : 4.1f;
  CodeGrid cells =
      Fill(kRoundRows, [=](float x, float y) { return std::hypot(x - center.x, y - center.y) <= reach; });
  return {cells, "a wheel"};
}

// `colors` must be from 1 to `maxNormalColorType`: zero would make `pick % colors` divide by zero,
// and a larger number would pad the palette with zeros.
void ColorOutline(CodeGrid& cells, Random& random, int colors, bool bands) {
  std::vector<int> palette;
  for (int color = 1; color <= maxNormalColorType; ++color) palette.push_back(color);
  // Shuffles from the end, swapping each entry with one at or before it, so the first `colors`
  // entries are a random choice without repeats.
  for (std::size_t i = palette.size() - 1; i > 0; --i) {
    std::swap(palette[i], palette[static_cast<std::size_t>(random.Below(static_cast<int>(i) + 1))]);
  }
  palette.resize(static_cast<std::size_t>(colors));

  // Mostly clusters; now and then rings about a point or slanting stripes. Bands of whole rows are kept for
  // the sinking wall, whose rows come down one by one.
  const int draw = random.Below(20);
  // Of 20 draws, 11 give clusters, 5 rings and 4 stripes. The draw is made for bands too, and so
  // are the seeds and the focus below, so the style does not change how many draws are asked for.
  const int style = bands ? 1 : draw < 11 ? 0 : draw < 16 ? 3 : 2;
  const bool mirrored = random.Below(2) == 0;
  const int band = random.Between(1, 2);
  const int shift = random.Below(colors);
  std::vector<std::pair<Vec2, int>> seeds;
  const float height = static_cast<float>(cells.size()) * kRowHeight;
  for (int i = 0; i < 6 + static_cast<int>(cells.size()) * 3; ++i) {
    // Braces evaluate their parts from left to right, which fixes the order of these three draws;
    // the arguments of an ordinary call have no such order.
    seeds.push_back({{random.Uniform(-11, 11), random.Uniform(-1, height)}, random.Below(colors)});
  }
  const Vec2 focus{random.Uniform(-4, 4), random.Uniform(2, 6)};
  ForEachCell(cells, [&](Index cell) {
    int& code = Cell(cells, cell);
    // Only the zeros of the outline are coloured: empty cells and codes that were already set stay
    // as they are.
    if (code != 0) return;
    Vec2 at = CellPoint(cell);
    // Folds the right half onto the left, so that a cell and its mirror image get the same colour.
    if (mirrored) at.x = -std::abs(at.x);
    int pick = 0;
    switch (style) {
      case 0: {  // Clusters around scattered seeds.
        float best = 1e9f;
        for (const auto& [point, color] : seeds) {
          const float d = (point.x - at.x) * (point.x - at.x) + (point.y - at.y) * (point.y - at.y);
          if (d < best) best = d, pick = color;
        }
        break;
      }
      case 1:
        pick = cell.row / band + shift;
        break;  // Bands.
      case 2:
        // Depends on x alone; a stripe is 3 wide for band 1 and 5 wide for band 2. Adding 11 keeps
        // the value above zero, as `pick % colors` must not be negative to serve as an index.
        pick = static_cast<int>(std::floor((at.x + 11) / (2.f * band + 1))) + shift;
        break;  // Stripes.
      default:  // Rings about a point.
        pick = static_cast<int>(std::hypot(at.x - focus.x, (at.y - focus.y) * 1.2f) / (1.8f * band)) + shift;
    }
    code = palette[static_cast<std::size_t>(pick % colors)];
  });
}

// A flood fill from the holding cells. A negative `hold.row` means that the whole top row holds;
// if the holding cells are empty, nothing is reached and the whole grid is emptied.
void DropLooseCells(CodeGrid& cells, Index hold) {
  std::vector<Index> open;
  std::vector<std::vector<bool>> reached(cells.size(), std::vector<bool>(G::cols, false));
  const auto reach = [&](Index cell) {
    if (!HasCell(cells, cell) || Cell(cells, cell) == kNoCell) return;
    std::vector<bool>& row = reached[static_cast<std::size_t>(cell.row)];
    if (row[static_cast<std::size_t>(cell.col)]) return;
    // Marked when it is put on the list, not when it is taken off, so a cell with several reached
    // neighbours is listed once.
    row[static_cast<std::size_t>(cell.col)] = true;
    open.push_back(cell);
  };
  if (hold.row >= 0) {
    reach(hold);
  } else {
    for (int col = 0; col < G::cols; ++col) reach({0, col});
  }
  while (!open.empty()) {
    const Index cell = open.back();
    open.pop_back();
    for (const Index next : Misc::GetNeighbours(cell)) reach(next);
  }
  ForEachCell(cells, [&](Index cell) {
    if (!reached[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)])
      Cell(cells, cell) = kNoCell;
  });
}

}  // namespace orbly
