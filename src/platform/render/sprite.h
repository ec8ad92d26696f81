#pragma once

#include "platform/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace orbly {

struct Image;

/// A picture in a baked atlas.
struct SpriteInfo {
  /// Baked pixels to a design unit of the normal set, and of a picture that is in no atlas.
  static constexpr float kPixelsPerUnit = 2;
  /// From this many display pixels a design unit on, the atlases that have a dense set are read from it:
  /// from 1080 pixels across a phone, where the normal set would be drawn larger than it was baked.
  static constexpr float kDenseFrom = 2.25f;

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
  /// Picks the set of pages that suits a display of this many pixels a design unit, for the sprites named
  /// from now on. Sprites measure the same in design units in every set.
  static void ChooseSet(float display_pixels_per_unit);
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
