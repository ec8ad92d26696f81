/*
 * Resolves names of the form atlas/id to shared sprite records read from text indexes, and wraps
 * loose images in records of the same kind. A lookup splits the name, loads the atlas on first use
 * and keeps it in a cache keyed by atlas name and chosen set. That choice is one flag shared by
 * all lookups, so it affects only those made after it changes. Loading a dense set starts from the
 * normal index, which names the dense one, and falls back to the normal sprites.
 */
#include "platform/render/sprite.h"

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/render/image.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <utility>

namespace orbly {
namespace {

using Atlas = std::map<std::string, std::shared_ptr<const SpriteInfo>, std::less<>>;

/// An index as it was baked: its lines of sprites and what its `#` lines say of the set.
struct SpriteIndex {
  float pixels_per_unit = SpriteInfo::kPixelsPerUnit;
  std::string dense_set;  ///< The index of the same sprites baked finer, if there is one.
  std::string sprites;
};

SpriteIndex ReadIndex(const std::string& index_path) {
  SpriteIndex index;
  std::istringstream lines(ReadFile(index_path).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with('#')) {
      index.sprites += line + '\n';
      continue;
    }
    std::istringstream words(line.substr(1));
    std::string key;
    words >> key;
    if (key == "scale") words >> index.pixels_per_unit;
    if (key == "dense") words >> index.dense_set;
  }
  return index;
}

// Fields are separated by white space. Reading stops at the first record that does not parse and
// keeps those before it; of two records with the same id the later one wins.
Atlas ReadAtlas(const std::string& atlas_name, const SpriteIndex& index) {
  Atlas atlas;
  std::istringstream lines(index.sprites);
  std::string id;
  std::string page;
  Vec2 corner;
  Vec2 size;
  Vec2 pivot;
  Vec4 slice;
  while (lines >> id >> page >> corner.x >> corner.y >> size.x >> size.y >> pivot.x >> pivot.y >> slice.x >>
         slice.y >> slice.z >> slice.w) {
    // Corner and size are in page pixels, but pivot and slice are already in design units, with
    // the pivot measured down from the top left corner. At 2 pixels a unit, a size of 100 by 60
    // makes 50 by 30 units, and a pivot of (25, 10) gives an extent from (-25, -20) to (25, 10).
    const Vec2 units = size / index.pixels_per_unit;
    atlas[id] = std::make_shared<SpriteInfo>(
        SpriteInfo{.name = atlas_name + "/" + id,
                   .page = AssetPath("art/" + page),
                   .pixels = {corner, corner + size},
                   .extent = {{-pivot.x, pivot.y - units.y}, {units.x - pivot.x, pivot.y}},
                   .slice = slice});
  }
  return atlas;
}

/// Whether the pages of every sprite can be read.
bool HasAllPages(const Atlas& atlas) {
  std::error_code ignored;
  return std::all_of(atlas.begin(), atlas.end(), [&](const auto& entry) {
    return std::filesystem::is_regular_file(entry.second->page, ignored);
  });
}

bool dense_chosen = false;

/// The dense set where it is chosen and whole, the normal set otherwise.
Atlas LoadAtlas(const std::string& atlas_name, bool dense) {
  const SpriteIndex normal = ReadIndex(AssetPath("art/" + atlas_name + ".sprites"));
  if (dense && !normal.dense_set.empty()) {
    const std::string dense_path = AssetPath("art/" + normal.dense_set);
    Atlas atlas = ReadAtlas(atlas_name, ReadIndex(dense_path));
    // HasAllPages holds for an atlas without sprites, so emptiness needs its own test.
    if (!atlas.empty() && HasAllPages(atlas)) return atlas;
    Log::Warning("The dense sprites of {} are missing or lack pages ({}); the normal ones stand in",
                 atlas_name, dense_path);
  }
  return ReadAtlas(atlas_name, normal);
}

std::shared_ptr<const SpriteInfo> FindSprite(std::string_view name) {
  // Both sets stay loaded once read, so that sprites named before a new choice still hold.
  static std::map<std::pair<std::string, bool>, Atlas, std::less<>> atlases;
  // Only the first slash divides the name: "a/b/c" is the sprite "b/c" of the atlas "a".
  const std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return nullptr;
  const std::pair key(std::string(name.substr(0, slash)), dense_chosen);
  auto atlas = atlases.find(key);
  // An atlas that came out empty is cached as well, so its index is not read again for this set.
  if (atlas == atlases.end()) atlas = atlases.emplace(key, LoadAtlas(key.first, key.second)).first;
  const auto found = atlas->second.find(name.substr(slash + 1));
  return found == atlas->second.end() ? nullptr : found->second;
}

}  // namespace

Sprite::Sprite(std::string_view name) : info_(FindSprite(name)) {
  if (!info_) ReportMissingAsset("sprite", name);
}

Sprite Sprite::FromImage(Image image) {
  static std::uint64_t count = 0;
  // Names from an atlas contain a slash and this one does not, so the two kinds cannot clash. The
  // counter gives each call its own name, even for equal images.
  const std::string name = "picture " + std::to_string(++count);
  // Taken before the image is moved into the record below.
  const Vec2 size(image.width, image.height);
  Sprite sprite;
  sprite.info_ = std::make_shared<SpriteInfo>(
      SpriteInfo{.name = name,
                 .page = name,
                 .pixels = {Vec2(0), size},
                 .extent = Rect::Around(Vec2(0), size / SpriteInfo::kPixelsPerUnit),
                 .picture = std::make_shared<Image>(std::move(image))});
  return sprite;
}

void Sprite::ChooseSet(float display_pixels_per_unit) {
  // Each set has its own records and sprites compare by record, so one name looked up before and
  // after a change of set can give two unequal sprites.
  dense_chosen = display_pixels_per_unit >= SpriteInfo::kDenseFrom;
}

bool Sprite::Exists(std::string_view name) {
  return FindSprite(name) != nullptr;
}

}  // namespace orbly
