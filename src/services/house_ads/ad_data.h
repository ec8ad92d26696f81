#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace orbly {

enum class AdType { Fullscreen = 0, Banner = 1 };

/// One house ad, as the server sends it and as the cache keeps it.
struct AdData {
  /// Missing keys keep their defaults and unknown ones are ignored. Throws `std::exception` unless `text` is
  /// a JSON object whose values have the right types.
  static AdData FromJson(const std::string& text);
  /// Leaves the pictures out.
  std::string ToJson() const;

  int id = 0;  ///< Clicks are reported only for ids above 0.
  std::string title;
  std::string app_name;
  std::string ad_type;
  // Paths on the ad server. The half-screen picture is used when there is no full one.
  std::string icon_url;
  std::string image_url;
  std::string image_half_url;
  std::string link_url;
  std::string description;

  Sprite iconTexture;
  Sprite imageTexture;
};

}  // namespace orbly
