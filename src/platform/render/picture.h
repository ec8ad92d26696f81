#pragma once

#include <optional>
#include <string>

#include "platform/render/image.h"

namespace orbly {

/// A picture that came from outside the game, ready both to be shown and to be saved.
struct Picture {
  Image image;
  std::string png;
};

/// Reads the bytes of a PNG or JPEG file. Gives nothing for any other file, for a damaged one and for more
/// than 4 million pixels. May be called on any thread.
std::optional<Picture> DecodePicture(std::string file_bytes);

}  // namespace orbly
