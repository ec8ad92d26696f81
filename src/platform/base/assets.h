#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbly {

/// The path of a baked asset. They lie in "assets" beside the folder of the running program.
std::string AssetPath(std::string_view relative);

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Records, and logs once, that the game named a sprite, clip or template that does not exist.
void ReportMissingAsset(std::string_view kind, std::string_view name);
/// What has been reported since the last call.
std::vector<std::string> TakeMissingAssets();

}  // namespace orbly
