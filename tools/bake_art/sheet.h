#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace orbly {

/// Art is baked at this many pixels a design unit.
inline constexpr int kBakeScale = 2;
/// And, for the atlases that dense displays draw larger, a second time at this many.
inline constexpr int kDenseBakeScale = 3;

/// One sprite, cut from its sheet.
struct CutSprite {
  std::string id;
  std::string sheet;  ///< The file it came from, for error messages.
  Image image;
  std::array<float, 2> pivot{};  ///< From the top-left corner, in design units.
  std::array<float, 4> slice{};  ///< Left, top, right and bottom borders, in design units.
  bool alone = false;            ///< Wants a page of its own.
};

/// Renders a contact sheet at `scale` pixels a design unit and cuts out its sprites: the `<svg>` elements
/// that are children of its root. `scratch_png` is overwritten and removed. Throws std::runtime_error,
/// naming the sheet and the sprite, for a sheet that breaks the format.
std::vector<CutSprite> CutSheet(const std::filesystem::path& sheet, const std::filesystem::path& scratch_png,
                                int scale);

}  // namespace orbly
