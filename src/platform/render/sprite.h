#pragma once

#include "platform/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace orbly {

struct Image;

/// A picture in a baked atlas.
struct SpriteInfo {
  /// Baked pixels to a design unit.
  static constexpr float kPixelsPerUnit = 2;

  std::string name;
  std::string page;  ///< The path of the image that holds it.
  Rect pixels;       ///< On the page, from its top left corner.
  Rect extent;       ///< In design units around the pivot, y up.
  Vec4 slice{0};     ///< The nine-slice borders in design units: left, top, right, bottom.
  std::shared_ptr<const Image> picture;  ///< The page itself, for a sprite that is in no atlas.
};

/// Names a picture: "<atlas>/<id>". Cheap to copy. A name that the assets lack is reported and gives no
/// sprite.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name);

  static bool Exists(std::string_view name);
  /// A picture that is no asset, such as a downloaded one, with its pivot at the centre.
  static Sprite FromImage(Image image);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Null for no sprite.
  const SpriteInfo* info() const { return info_.get(); }
  std::string_view name() const { return info_ ? info_->name : std::string_view(); }
  /// In design units.
  Vec2 size() const { return info_ ? info_->extent.Size() : Vec2(0); }

 private:
  std::shared_ptr<const SpriteInfo> info_;
};

}  // namespace orbly
