/*
 * Bakes a folder of SVG sheets into page images and a text index of the sprites on them. BakeAtlas
 * clears the old results and runs BakeSet once for each scale. BakeSet cuts the sheets, packs the
 * sprites into pages, writes the pages and returns the index lines. The index files are written by
 * BakeAtlas at the end. Errors travel as exceptions, also out of the threads, through their
 * futures.
 */
#include "atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "sheet.h"

namespace orbly {
namespace {

namespace fs = std::filesystem;

constexpr int kPageSide = 2048;
// Sprites stand on a grid of this many pixels, inside a border as wide that repeats their edge, so that
// neighbours stay apart down to the second mipmap.
constexpr int kCell = 4;

// The position is that of the sprite's own top left pixel, inside its border. The pointer leads
// into the vector that BakeSet holds, which must stay unchanged while the pages are in use.
struct Placement {
  const CutSprite* sprite = nullptr;
  int x = 0, y = 0;
};

struct Page {
  std::string name;
  Image image;
  std::vector<Placement> placements;
};

// Rounds up to whole cells and adds a border cell on either side: 5 pixels take 2 + 2 = 4 cells.
int CellsFor(int pixels) {
  return (pixels + kCell - 1) / kCell + 2;
}

// A side of 2040 pixels takes 512 cells and just fits a page; 2041 takes 513 and does not. Pack
// relies on this, because a sprite that fits no empty page would stay on its waiting list for
// ever.
bool NeedsOwnPage(const CutSprite& sprite) {
  return sprite.alone || CellsFor(std::max(sprite.image.width, sprite.image.height)) * kCell > kPageSide;
}

std::vector<CutSprite> CutSheets(const fs::path& folder, const fs::path& scratch, int scale) {
  // The map sorts the sheets by path, so the sprites come in the same order whichever thread ends
  // first and however the folder is listed.
  std::map<fs::path, std::future<std::vector<CutSprite>>> sheets;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() != ".svg") continue;
    // Each sheet gets a scratch file of its own, since the sheets are cut at the same time.
    sheets[file] =
        std::async(std::launch::async, CutSheet, file, scratch / (file.stem().string() + ".png"), scale);
  }
  std::vector<CutSprite> sprites;
  std::map<std::string, std::string> sheet_of;
  for (auto& [file, cutting] : sheets) {
    // An error from the sheet's thread is thrown again here.
    for (CutSprite& sprite : cutting.get()) {
      if (const auto [first, is_new] = sheet_of.emplace(sprite.id, sprite.sheet); !is_new) {
        throw std::runtime_error(sprite.sheet + ": sprite '" + sprite.id + "' is already in " +
                                 first->second);
      }
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

void PasteWithBorder(const Placement& placement, Image& page) {
  const Image& image = placement.sprite->image;
  // Clamping repeats the nearest edge pixel over the border and over what rounding up left free.
  // For a height of 5, y runs from -4 to 11, which fills all 16 pixels of the 4 cells.
  for (int y = -kCell; y < (CellsFor(image.height) - 1) * kCell; ++y) {
    for (int x = -kCell; x < (CellsFor(image.width) - 1) * kCell; ++x) {
      page.At(placement.x + x, placement.y + y) =
          image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    }
  }
}

/// Packs as many of `waiting` as fit on one page, cut to the size they need, and takes them off the list.
Page FillPage(std::string name, std::vector<const CutSprite*>& waiting) {
  constexpr int kCells = kPageSide / kCell;
  std::vector<stbrp_rect> rects(waiting.size());
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    rects[i].w = CellsFor(waiting[i]->image.width);
    rects[i].h = CellsFor(waiting[i]->image.height);
  }
  // With fewer nodes than columns the packer may round widths up and waste room.
  std::vector<stbrp_node> nodes(kCells);
  stbrp_context packer;
  stbrp_init_target(&packer, kCells, kCells, nodes.data(), kCells);
  stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

  Page page{std::move(name), {}, {}};
  int columns = 0, rows = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    if (!rect.was_packed) continue;
    // Adding one cell steps over the border. Packed entries are only set to null here, because
    // `waiting` and `rects` must keep matching indexes until the loop is done.
    page.placements.push_back(
        {std::exchange(waiting[i], nullptr), (rect.x + 1) * kCell, (rect.y + 1) * kCell});
    columns = std::max(columns, rect.x + rect.w);
    rows = std::max(rows, rect.y + rect.h);
  }
  std::erase(waiting, nullptr);
  page.image = Image(columns * kCell, rows * kCell);
  for (const Placement& placement : page.placements) PasteWithBorder(placement, page.image);
  return page;
}

std::vector<Page> Pack(const std::vector<CutSprite>& sprites) {
  std::vector<Page> pages;
  std::vector<const CutSprite*> waiting;
  for (const CutSprite& sprite : sprites) {
    if (NeedsOwnPage(sprite)) {
      // A page with a single sprite has no neighbours and gets no border.
      pages.push_back({"alone-" + sprite.id, sprite.image, {{&sprite, 0, 0}}});
    } else {
      waiting.push_back(&sprite);
    }
  }
  for (int number = 1; !waiting.empty(); ++number) {
    pages.push_back(FillPage("shared-" + std::to_string(number), waiting));
  }
  return pages;
}

void WriteIndexLine(std::ostream& index, const Placement& placement, const std::string& page_file) {
  const CutSprite& sprite = *placement.sprite;
  index << sprite.id << ' ' << page_file << ' ' << placement.x << ' ' << placement.y << ' '
        << sprite.image.width << ' ' << sprite.image.height;
  for (float value : sprite.pivot) index << ' ' << value;
  for (float value : sprite.slice) index << ' ' << value;
  index << '\n';
}

/// Bakes the pages of one set into `<art>/<set>/` and returns the lines of its index.
std::string BakeSet(const fs::path& folder, const fs::path& art, const std::string& set, int scale) {
  // The folder must exist first, as the sheets' scratch files go into it too.
  fs::create_directories(art / set);
  const std::vector<CutSprite> sprites = CutSheets(folder, art / set, scale);
  std::ostringstream lines;
  lines << "# scale " << scale << '\n';
  for (const Page& page : Pack(sprites)) {
    const std::string page_file = set + "/" + page.name + ".page";
    WritePage(page.image, art / page_file);
    for (const Placement& placement : page.placements) WriteIndexLine(lines, placement, page_file);
  }
  return std::move(lines).str();
}

void WriteIndex(const fs::path& path, const std::string& lines) {
  std::ofstream index(path);
  // Flushing brings out a write error here; the stream's destructor would swallow it.
  if (!(index << lines).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void BakeAtlas(const fs::path& folder, const fs::path& out, bool dense) {
  // Resolving the path also drops a trailing slash, which would leave the file name empty:
  // "sheets/room/" gives "room".
  const std::string atlas = fs::canonical(folder).filename();
  const std::string dense_set = atlas + "@" + std::to_string(kDenseBakeScale) + "x";
  const fs::path art = out / "art";
  // The indexes go first and come back last, the normal one after the dense set that it names, so that a
  // bake that fails is never taken for a finished one.
  for (const std::string& set : {atlas, dense_set}) {
    // The dense set goes even when it is not baked again, so that no old one stays beside a new
    // normal set.
    fs::remove(art / (set + ".sprites"));
    fs::remove_all(art / set);
  }
  std::future<std::string> dense_lines;
  // The two bakes write to different folders and can run side by side. If the normal one throws,
  // the future's destructor still waits for this one.
  if (dense) dense_lines = std::async(std::launch::async, BakeSet, folder, art, dense_set, kDenseBakeScale);
  std::string lines = BakeSet(folder, art, atlas, kBakeScale);
  if (dense) {
    WriteIndex(art / (dense_set + ".sprites"), dense_lines.get());
    lines += "# dense " + dense_set + ".sprites\n";
  }
  WriteIndex(art / (atlas + ".sprites"), lines);
}

}  // namespace orbly
