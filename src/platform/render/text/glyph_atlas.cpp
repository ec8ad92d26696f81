/*
 * Draws each glyph once per font, letter, size step and growth step, and packs the pictures into
 * shared square pages. Find rounds the request to such a step and calls Store only for a new key.
 * Store fills a page in shelves, left to right and then downwards, and opens another page when the
 * last one is full. Glyphs point at their pages, so ClearIfCrowded drops both together.
 */
#include "platform/render/text/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orbly {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kCrowdedPages = 4;
constexpr float kGrowStepsPerPixel = 4;
constexpr float kLargestGrowth = 0.5f;

// Glyphs exist at a few sizes only, so that text that pops or pulses does not fill the atlas.
constexpr std::array kEmSizes = {24, 32, 45, 64, 90, 128, 181, 256};

int EmSizeFor(float pixels_per_em) {
  // Small glyphs are oversampled, which keeps them sharp between pixels; large ones have no need.
  const float wanted = std::min(pixels_per_em * 1.45f, pixels_per_em + 16);
  // The search ends before the last size, so any wish above 181 yields 256 and never the end
  // iterator. 20 pixels want 29 and get 32; 300 want 316 and get 256.
  return *std::lower_bound(kEmSizes.begin(), kEmSizes.end() - 1, wanted);
}

}  // namespace

const Glyph& GlyphAtlas::Find(const FontFace& font, char32_t letter, float pixels_per_em, float grow) {
  const int em = EmSizeFor(pixels_per_em);
  // Growth is counted in quarter pixels, so that close values share an entry: 0.05 ems at an em of
  // 32 is 6.4 steps, which rounds to 6 and is drawn as 1.5 pixels.
  const float steps =
      std::round(std::min(grow, kLargestGrowth) * static_cast<float>(em) * kGrowStepsPerPixel);
  const auto [entry, is_new] = glyphs_.try_emplace({&font, letter, em, static_cast<int>(steps)});
  if (is_new) entry->second = Store(font.Rasterise(letter, em, steps / kGrowStepsPerPixel), em);
  return entry->second;
}

void GlyphAtlas::ClearIfCrowded() {
  // The pen may keep its old place here, since Store resets it whenever there are no pages.
  if (pages_.size() <= kCrowdedPages) return;
  glyphs_.clear();
  pages_.clear();
}

Glyph GlyphAtlas::Store(const GlyphImage& picture, int em) {
  // The empty glyph stays in the map, so a letter without ink is not rasterised again.
  if (picture.image.pixels.empty()) return {};
  const glm::ivec2 size(picture.image.width, picture.image.height);
  if (pen_.x + size.x > kPageSide) {
    pen_ = {0, pen_.y + shelf_height_};
    shelf_height_ = 0;
  }
  if (pages_.empty() || pen_.y + size.y > kPageSide) {
    // A deque leaves its elements in place when it grows at the end, which keeps the page pointers
    // in earlier glyphs valid.
    pages_.emplace_back(Image(kPageSide, kPageSide));
    pen_ = {};
    shelf_height_ = 0;
  }
  const glm::ivec2 corner = pen_;
  pages_.back().Paste(picture.image, corner);
  pen_.x += size.x;
  shelf_height_ = std::max(shelf_height_, size.y);

  const auto in_ems = [em](glm::ivec2 pixels) { return glm::vec2(pixels) / static_cast<float>(em); };
  const auto in_page = [](glm::ivec2 pixels) { return glm::vec2(pixels) / static_cast<float>(kPageSide); };
  // The picture's top_left has y up, so the lower edge of the extent is its top minus the height.
  // Dividing by em makes the extent independent of the size step that was picked.
  return {
      {&pages_.back(), {in_page(corner), in_page(corner + size)}},
      {in_ems(picture.top_left - glm::ivec2(0, size.y)), in_ems(picture.top_left + glm::ivec2(size.x, 0))}};
}

}  // namespace orbly
