/*
 * Finds baked assets from the program's own location, reads files whole, and gathers the names of
 * missing assets until they are taken.
 */
#include "platform/base/assets.h"

#include "platform/base/log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace orbly {
namespace {

std::vector<std::string> missing_assets;

}  // namespace

std::string AssetPath(std::string_view relative) {
  // Worked out once: a program at /opt/game/bin/run gives /opt/game/assets.
  static const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return (folder / relative).string();
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  // On Linux a directory can be opened as a stream, hence the second test. An empty file gives an
  // empty string, not nullopt.
  if (!file || std::filesystem::is_directory(path, ignored)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void ReportMissingAsset(std::string_view kind, std::string_view name) {
  std::string entry = fmt::format("{} \"{}\"", kind, name);
  // The list holds only what came since the last TakeMissingAssets, so a name can be logged again
  // after that.
  if (std::find(missing_assets.begin(), missing_assets.end(), entry) != missing_assets.end()) return;
  Log::Warning("Missing {}", entry);
  missing_assets.push_back(std::move(entry));
}

std::vector<std::string> TakeMissingAssets() {
  return std::exchange(missing_assets, {});
}

}  // namespace orbly
