#include "platform/render/sprite.h"

#include "platform/base/assets.h"
#include "platform/render/image.h"

#include <map>
#include <sstream>

namespace orbly {
namespace {

using Atlas = std::map<std::string, std::shared_ptr<const SpriteInfo>, std::less<>>;

Atlas ReadAtlas(const std::string& atlas_name) {
  Atlas atlas;
  std::istringstream index(ReadFile(AssetPath("art/" + atlas_name + ".sprites")).value_or(""));
  std::string id;
  std::string page;
  Vec2 corner;
  Vec2 size;
  Vec2 pivot;
  Vec4 slice;
  while (index >> id >> page >> corner.x >> corner.y >> size.x >> size.y >> pivot.x >> pivot.y >> slice.x >>
         slice.y >> slice.z >> slice.w) {
    const Vec2 units = size / SpriteInfo::kPixelsPerUnit;
    atlas[id] = std::make_shared<SpriteInfo>(
        SpriteInfo{.name = atlas_name + "/" + id,
                   .page = AssetPath("art/" + page),
                   .pixels = {corner, corner + size},
                   .extent = {{-pivot.x, pivot.y - units.y}, {units.x - pivot.x, pivot.y}},
                   .slice = slice});
  }
  return atlas;
}

std::shared_ptr<const SpriteInfo> FindSprite(std::string_view name) {
  static std::map<std::string, Atlas, std::less<>> atlases;
  const std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return nullptr;
  const std::string atlas_name(name.substr(0, slash));
  auto atlas = atlases.find(atlas_name);
  if (atlas == atlases.end()) atlas = atlases.emplace(atlas_name, ReadAtlas(atlas_name)).first;
  const auto found = atlas->second.find(name.substr(slash + 1));
  return found == atlas->second.end() ? nullptr : found->second;
}

}  // namespace

Sprite::Sprite(std::string_view name) : info_(FindSprite(name)) {
  if (!info_) ReportMissingAsset("sprite", name);
}

Sprite Sprite::FromImage(Image image) {
  static std::uint64_t count = 0;
  const std::string name = "picture " + std::to_string(++count);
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

bool Sprite::Exists(std::string_view name) {
  return FindSprite(name) != nullptr;
}

}  // namespace orbly
