#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbly {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, colours premultiplied by alpha.
struct Image {
  Image() = default;
  Image(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// A copy of a rectangle, which must lie inside the picture.
  Image Crop(int x, int y, int columns, int rows) const;
  /// A copy of half the width and height, each pixel the mean of four.
  Image Halved() const;
  bool IsOpaque() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Decodes a PNG or JPEG file's bytes; nothing if they are no picture.
std::optional<Image> DecodeImage(std::string_view bytes);

/// The pixels with their alpha divided out again, as files and window systems want them.
std::vector<Pixel> StraightAlphaPixels(const Image& image);

// The functions below throw std::runtime_error, naming the file, when they fail.

Image ReadPng(const std::string& path);
void WritePng(const Image& image, const std::string& path);

/// An atlas page is stored as its size and its zstd-compressed pixels, which load several times faster than
/// a PNG.
Image ReadPage(const std::string& path);
void WritePage(const Image& image, const std::string& path);

}  // namespace orbly
