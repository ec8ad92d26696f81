// Bakes one source of assets/audio, a tune or a file of effect recipes, into Ogg Vorbis clips, and lists
// each clip's name and length in seconds in an index file.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "effect.h"
#include "tune.h"

namespace orbly {
namespace {

namespace fs = std::filesystem;

void Bake(const std::string& soundfont, const fs::path& source, const fs::path& clip_folder,
          const fs::path& index) {
  Sampler sampler(soundfont);
  fs::create_directories(clip_folder);
  std::ostringstream lengths;
  const auto save = [&](const std::string& name, const Samples& samples, int channels) {
    WriteOgg(clip_folder / (name + ".ogg"), samples, channels);
    lengths << name << ' ' << static_cast<double>(samples.size()) / channels / kSampleRate << '\n';
  };
  if (source.extension() == ".abc") {
    save(source.stem(), RenderTune(source, fs::path(index).replace_extension(".mid"), sampler), 2);
  } else {
    for (Recipe& recipe : ReadRecipes(source)) save(recipe.heading.word(), RenderEffect(recipe, sampler), 1);
  }
  if (!(std::ofstream(index) << lengths.str() << std::flush))
    throw std::runtime_error("cannot write " + index.string());
}

}  // namespace
}  // namespace orbly

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: bake-audio SOUNDFONT SOURCE CLIP_FOLDER INDEX_FILE\n";
    return 2;
  }
  try {
    orbly::Bake(argv[1], argv[2], argv[3], argv[4]);
  } catch (const std::exception& error) {
    std::cerr << argv[2] << ": " << error.what() << '\n';
    return 1;
  }
}
