/*
 * Loads, saves and resamples pictures whose colours are premultiplied by alpha. Decoding
 * multiplies the alpha in and writing a PNG divides it out again, while atlas pages store the
 * premultiplied pixels as they are, behind a small header. Failures to read or write surface as
 * exceptions that name the path; DecodeImage has no path and returns nothing instead.
 */
#include "platform/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orbly {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 16384;
constexpr int kPageCompression = 3;

// The first bytes of a page file, copied to and from memory as they stand, so a change here makes
// existing pages unreadable.
struct PageHeader {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool IsSaneSize(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
Pixel Premultiplied(const stbi_uc* rgba) {
  const auto scaled = [alpha = rgba[3]](int value) {
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
  };
  return {scaled(rgba[0]), scaled(rgba[1]), scaled(rgba[2]), rgba[3]};
}

// The sums are ints and so cannot overflow a byte. Adding 2 rounds halves up: 0, 0, 1, 1 gives 4 /
// 4 = 1.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
  return {mean(a.r + b.r + c.r + d.r), mean(a.g + b.g + c.g + d.g), mean(a.b + b.b + c.b + d.b),
          mean(a.a + b.a + c.a + d.a)};
}

}  // namespace

Image Image::Crop(int x, int y, int columns, int rows) const {
  Image part(columns, rows);
  for (int row = 0; row < rows; ++row) std::copy_n(&At(x, y + row), columns, &part.At(0, row));
  return part;
}

// An odd last column or row is dropped: a width of 5 becomes 2, made from columns 0 to 3. A side
// of 1 stays 1, and its pixels are counted twice through `right` and the clamped lower row.
Image Image::Halved() const {
  Image half(std::max(1, width / 2), std::max(1, height / 2));
  const int right = width > 1 ? 1 : 0;
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &At(0, 2 * y);
    const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
    Pixel* row = &half.At(0, y);
    for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
      row[x] = Mean(upper[0], upper[right], lower[0], lower[right]);
    }
  }
  return half;
}

bool Image::IsOpaque() const {
  return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == 255; });
}

std::optional<Image> DecodeImage(std::string_view bytes) {
  int width = 0, height = 0, channels = 0;
  // Asking for four channels whatever the file holds fixes the stride of the loop below; pictures
  // without alpha come out opaque.
  stbi_uc* decoded =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, &channels, kChannels);
  if (!decoded) return std::nullopt;
  Image image(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = Premultiplied(decoded + i * kChannels);
  stbi_image_free(decoded);
  return image;
}

std::vector<Pixel> StraightAlphaPixels(const Image& image) {
  std::vector<Pixel> pixels = image.pixels;
  for (Pixel& pixel : pixels) {
    // Alpha 0 cannot be divided by, and 255 would change nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // Undoes Premultiplied up to rounding: 100 at alpha 128 gives 199, not the 200 it came from.
    // The limit matters for colours above their alpha: 200 at alpha 100 would be 510 and wrap.
    for (std::uint8_t* value : {&pixel.r, &pixel.g, &pixel.b}) {
      *value = static_cast<std::uint8_t>(std::min(255, *value * 255 / pixel.a));
    }
  }
  return pixels;
}

Image ReadPng(const std::string& path) {
  std::optional<Image> image = DecodeImage(ReadBytes(path));
  if (!image) throw std::runtime_error(path + " is not a picture");
  return std::move(*image);
}

void WritePng(const Image& image, const std::string& path) {
  const std::vector<Pixel> pixels = StraightAlphaPixels(image);
  // The last 0 is the stride and means that rows follow each other without padding.
  if (!stbi_write_png(path.c_str(), image.width, image.height, kChannels, pixels.data(), 0)) {
    throw std::runtime_error("cannot write " + path);
  }
}

Image ReadPage(const std::string& path) {
  const std::string bytes = ReadBytes(path);
  PageHeader header;
  // A file too short for any pixels leaves the header at 0x0, which the size check rejects before
  // the subtraction below could wrap.
  if (bytes.size() > sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
  // Checked before allocating, so that a garbled header cannot ask for more than 16384 x 16384
  // pixels, which is 1 GiB.
  if (!IsSaneSize(header.width, header.height)) throw std::runtime_error(path + " is not an atlas page");
  Image image(header.width, header.height);
  const std::size_t size = image.pixels.size() * sizeof(Pixel);
  // Errors come back as huge numbers, so comparing with the expected size catches them as well as
  // a page that unpacks to too few bytes.
  if (ZSTD_decompress(image.pixels.data(), size, bytes.data() + sizeof header,
                      bytes.size() - sizeof header) != size) {
    throw std::runtime_error(path + " is damaged");
  }
  return image;
}

void WritePage(const Image& image, const std::string& path) {
  const std::size_t size = image.pixels.size() * sizeof(Pixel);
  std::string packed(ZSTD_compressBound(size), '\0');
  const std::size_t packed_size =
      ZSTD_compress(packed.data(), packed.size(), image.pixels.data(), size, kPageCompression);
  if (ZSTD_isError(packed_size)) throw std::runtime_error("cannot compress " + path);
  const PageHeader header{image.width, image.height};
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(packed.data(), static_cast<std::streamsize>(packed_size));
  // Flushing here brings out errors that buffering would hide, and the stream also remembers a
  // failed open or write.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace orbly
