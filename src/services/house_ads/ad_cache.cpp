/*
 * Keeps the last ad of each kind on disk as three files with a common stem. Saving writes the
 * record and then the two pictures; loading reads them back into an AdData. Exceptions from
 * parsing or file access end in the two public functions, which log them, so callers see just a
 * missing ad or an unchanged file.
 */
#include "services/house_ads/ad_cache.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/render/picture.h"

namespace orbly {
namespace {

struct CacheFiles {
  std::string record;
  std::string icon;
  std::string image;
};

std::optional<CacheFiles> FilesOf(AdType type) {
  const std::string& folder = Engine::Get().data_folder();
  // Without a data folder there is no cache: loading finds nothing and saving does nothing.
  if (folder.empty()) return std::nullopt;
  // With the folder "/data", a banner's icon is "/data/ad_banner_icon.png".
  const std::string stem = folder + (type == AdType::Fullscreen ? "/ad_full" : "/ad_banner");
  return CacheFiles{stem + ".json", stem + "_icon.png", stem + "_image.png"};
}

void ReplaceFile(const std::string& path, const std::string& content) {
  // The draft lies beside its target, so the rename stays within one folder and a failed write
  // leaves the old file whole.
  const std::string draft = path + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << content;
  // Closing flushes the buffer, so the test below also catches errors that show up only then, such
  // as a full disk.
  file.close();
  if (!file) {
    std::filesystem::remove(draft);
    throw std::runtime_error("cannot write " + path);
  }
  std::filesystem::rename(draft, path);
}

void SavePicture(const std::string& path, const std::string& png) {
  if (png.empty()) {
    // Otherwise the next load would pair the new record with the former ad's picture. Removing a
    // file that does not exist is no error.
    std::filesystem::remove(path);
  } else {
    ReplaceFile(path, png);
  }
}

Sprite LoadPicture(const std::string& path) {
  // A missing file is decoded as empty bytes. Without a picture the sprite stays empty, and the ad
  // still loads.
  std::optional<Picture> picture = DecodePicture(ReadFile(path).value_or(""));
  return picture ? Sprite::FromImage(std::move(picture->image)) : Sprite();
}

}  // namespace

std::optional<AdData> LoadAdFromLocal(AdType type) {
  const std::optional<CacheFiles> files = FilesOf(type);
  if (!files) return std::nullopt;
  try {
    const std::optional<std::string> record = ReadFile(files->record);
    if (!record) return std::nullopt;
    AdData ad = AdData::FromJson(*record);
    ad.iconTexture = LoadPicture(files->icon);
    ad.imageTexture = LoadPicture(files->image);
    return ad;
  } catch (const std::exception& error) {
    Log::Warning("LoadAdFromLocal Error: {}", error.what());
    return std::nullopt;
  }
}

void SaveAdToLocal(AdType type, const AdData& ad, const std::string& icon_png, const std::string& image_png) {
  const std::optional<CacheFiles> files = FilesOf(type);
  if (!files) return;
  try {
    ReplaceFile(files->record, ad.ToJson());
    SavePicture(files->icon, icon_png);
    SavePicture(files->image, image_png);
  } catch (const std::exception& error) {
    Log::Warning("SaveAdToLocal Error: {}", error.what());
  }
}

}  // namespace orbly
