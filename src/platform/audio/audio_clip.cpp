/*
 * Finds clips by name in a catalogue that is read on the first lookup and then kept. Each
 * AudioClip points into that map, so its entries must not be removed while clips are in use.
 */
#include "platform/audio/audio_clip.h"

#include "platform/base/assets.h"

#include <map>
#include <sstream>

namespace orbly {
namespace {

using Catalogue = std::map<std::string, AudioClip::Info, std::less<>>;

/// The index holds a name and a length in seconds on each line.
Catalogue ReadCatalogue() {
  Catalogue catalogue;
  std::istringstream index(ReadFile(AssetPath("audio/clips.txt")).value_or(""));
  std::string name;
  // Stops at the first entry whose length is not a number. Names cannot contain spaces, and a
  // repeated name keeps its last entry.
  for (float length = 0; index >> name >> length;) {
    catalogue[name] = {name, AssetPath("audio/" + name + ".ogg"), length};
  }
  return catalogue;
}

const AudioClip::Info* FindClip(std::string_view name) {
  static const Catalogue catalogue = ReadCatalogue();
  const auto found = catalogue.find(name);
  return found == catalogue.end() ? nullptr : &found->second;
}

}  // namespace

AudioClip::AudioClip(std::string_view name) : info_(FindClip(name)) {
  if (!info_) ReportMissingAsset("clip", name);
}

bool AudioClip::Exists(std::string_view name) {
  return FindClip(name) != nullptr;
}

}  // namespace orbly
