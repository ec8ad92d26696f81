#pragma once

#include <filesystem>

namespace orbly {

/// Bakes every `.svg` sheet of `folder` into `<out>/art/<atlas>.sprites` and the pages under
/// `<out>/art/<atlas>/`, where `<atlas>` is the folder's name. Throws std::runtime_error for a faulty sheet
/// and for an id that is used twice.
///
/// The index has one sprite a line: `id page-file x y w h pivot_x pivot_y slice_l slice_t slice_r slice_b`.
/// The page file is relative to the index, the rectangle is in page pixels, the rest in design units. Lines
/// that begin with `#` describe the set: `# scale N` gives its pixels a design unit.
///
/// With `dense`, the sprites are baked a second time at `kDenseBakeScale`, for dense displays, into
/// `<atlas>@3x.sprites` and `<atlas>@3x/`, and the normal index names that set in a line `# dense <index>`.
void BakeAtlas(const std::filesystem::path& folder, const std::filesystem::path& out, bool dense);

}  // namespace orbly
