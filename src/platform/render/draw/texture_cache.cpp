/*
 * Keeps one texture per sprite page, loaded on first use and stamped with the frame that last drew
 * it. `EndFrame` and `ReleaseUnused` both choose what to drop by that stamp, and dropped pages are
 * loaded again when next found.
 */
#include "platform/render/draw/texture_cache.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/log.h"

namespace orbly {
namespace {

constexpr std::size_t kBudgetBytes = std::size_t{56} << 20;
/// As many as the borders between baked sprites allow.
constexpr int kMipmaps = 2;

gl::Texture Load(const SpriteInfo& sprite) {
  if (sprite.picture) return gl::Texture(*sprite.picture, kMipmaps);
  try {
    return gl::Texture(ReadPage(sprite.page), kMipmaps);
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot show {}: {}", sprite.name, error.what());
    return gl::Texture(Image(1, 1));
  }
}

}  // namespace

SpriteTexture TextureCache::Find(const Sprite& sprite) {
  const SpriteInfo& info = *sprite.info();
  auto found = pages_.find(info.page);
  if (found == pages_.end()) found = pages_.emplace(info.page, Page{Load(info)}).first;
  Page& page = found->second;
  page.drawn_in_frame = frame_;
  const Vec2 size(page.texture.size());
  return {&page.texture, {info.pixels.min / size, info.pixels.max / size}};
}

void TextureCache::EndFrame() {
  while (bytes() > kBudgetBytes) {
    const auto stalest = std::min_element(pages_.begin(), pages_.end(), [](const auto& a, const auto& b) {
      return a.second.drawn_in_frame < b.second.drawn_in_frame;
    });
    // If even the stalest page was drawn in this frame, all were, and the cache stays over budget
    // until a later frame.
    if (stalest->second.drawn_in_frame == frame_) break;
    pages_.erase(stalest);
  }
  ++frame_;
}

void TextureCache::ReleaseUnused() {
  // If the last release was in frame 5 and this is frame 9, pages last drawn before frame 5 go. A
  // second call in frame 9 would compare with 9 and drop pages drawn in frames 5 to 8, so it does
  // nothing.
  if (released_in_frame_ == frame_) return;
  std::erase_if(pages_, [this](const auto& page) { return page.second.drawn_in_frame < released_in_frame_; });
  released_in_frame_ = frame_;
}

std::size_t TextureCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [path, page] : pages_)
    total += sizeof(Pixel) * page.texture.size().x * page.texture.size().y;
  return total;
}

}  // namespace orbly
