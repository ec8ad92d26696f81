/*
 * Turns the bytes of a picture file into decoded pixels together with PNG bytes of the same
 * picture. The signature and the size given in the header are checked before any pixels are
 * decoded. A PNG keeps its own bytes, while a JPEG is encoded afresh from its decoded pixels.
 */
#include "platform/render/picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace orbly {
namespace {

constexpr int kMaxPixels = 4'000'000;
constexpr int kMaxSide = 4096;
constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// A small file can claim a huge picture, so its header is read first.
bool HasModestSize(const std::string& bytes) {
  int width = 0, height = 0, channels = 0;
  // The sides are tested before the product, so width * height is at most 4096 * 4096 = 16,777,216
  // and cannot overflow an int. A picture of 4096 by 1000 passes the first tests and is refused
  // for its 4,096,000 pixels.
  return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &width, &height, &channels) &&
         width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

std::string EncodePng(const Image& image) {
  std::string png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &png, image.width, image.height, sizeof(Pixel),
                         StraightAlphaPixels(image).data(), 0);
  return png;
}

}  // namespace

std::optional<Picture> DecodePicture(std::string file_bytes) {
  const bool is_png = file_bytes.starts_with(kPngSignature);
  if (!(is_png || file_bytes.starts_with(kJpegSignature)) || !HasModestSize(file_bytes)) return std::nullopt;
  std::optional<Image> image = DecodeImage(file_bytes);
  if (!image) return std::nullopt;
  // Has to come after DecodeImage, because the move gives file_bytes away.
  std::string png = is_png ? std::move(file_bytes) : EncodePng(*image);
  return Picture{std::move(*image), std::move(png)};
}

}  // namespace orbly
