#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/gl/texture.h"
#include "platform/render/sprite.h"

namespace orbly {

/// Where a sprite lies on its texture.
struct SpriteTexture {
  const gl::Texture* texture = nullptr;
  Rect uv;  ///< `min` is the sprite's top left corner.
};

/// Loads the pages of sprites as they are first drawn, and lets go of those that are drawn no more.
class TextureCache {
 public:
  /// The result holds until the frame ends. A page that cannot be read is logged and shows nothing.
  SpriteTexture Find(const Sprite& sprite);

  /// Drops the pages drawn longest ago while all together are over the memory budget.
  void EndFrame();
  /// Drops the pages that were not drawn since the call before.
  void ReleaseUnused();

  std::size_t bytes() const;

 private:
  struct Page {
    gl::Texture texture;
    std::uint64_t drawn_in_frame = 0;
  };

  std::unordered_map<std::string, Page> pages_;
  std::uint64_t frame_ = 0;
  std::uint64_t released_in_frame_ = 0;
};

}  // namespace orbly
