#pragma once

#include "platform/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace orbly {

/// A picture in a baked atlas.
struct SpriteInfo {
  /// Baked pixels to a design unit.
  static constexpr float kPixelsPerUnit = 2;

  std::string name;
  std::string page;  ///< The path of the image that holds it.
  Rect pixels;       ///< On the page, from its top left corner.
  Rect extent;       ///< In design units around the pivot, y up.
  Vec4 slice{0};     ///< The nine-slice borders in design units: left, top, right, bottom.
};

/// Names a picture: "<atlas>/<id>". Cheap to copy. A name that the assets lack is reported and gives no
/// sprite.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view name);

  static bool Exists(std::string_view name);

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
