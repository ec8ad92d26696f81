/*
 * Parses the command line, builds the window, audio, OS layer and engine, then runs the main loop
 * until it returns. Services and content are registered before the boot scene loads, so that they
 * are in place when its objects start. An exception derived from std::exception ends as one line
 * on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <random>

#include "content/ads/ads.h"
#include "content/content.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/base/settings.h"
#include "platform/engine.h"
#include "platform/net/curl_http_client.h"
#include "platform/os/desktop_os.h"
#include "platform/scene/resources.h"
#include "platform/window/main_loop.h"
#include "platform/window/window.h"

namespace orbly {
namespace {

constexpr const char* kProgram = "orbly-pop";

void Play(const std::string& data_folder, const Settings& settings) {
  Window window("Orbly Pop");
  window.SetIcon("title/icon");
  const std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
  DesktopOs os;
  // Declared after the window, audio device and OS object that it is given, so it is destroyed
  // before them.
  Engine engine({window, *audio, os, settings, data_folder, std::random_device()()});
  engine.Provide<HttpClient>(std::make_shared<CurlHttpClient>());
  ProvideStandIns(engine);
  RegisterContent(Resources::Get());
  LoadScene(kBootScene);
  RunMainLoop(engine, window);
}

int Main(int argc, char** argv) {
  std::string data_folder;
  std::string settings_file;
  CLI::App options("Orbly Pop, a bubble shooter with cats.", kProgram);
  options.add_option("--data-dir", data_folder, "Where progress is kept (default: $XDG_DATA_HOME/orbly-pop)")
      ->type_name("DIR");
  options.add_option("--settings", settings_file, "A JSON file of settings")->type_name("FILE");
  // The macro returns from Main by itself on --help or a bad option, so no window opens then.
  CLI11_PARSE(options, argc, argv);

  Play(data_folder.empty() ? DesktopOs::DataFolder(kProgram) : data_folder, Settings::Load(settings_file));
  return 0;
}

}  // namespace
}  // namespace orbly

int main(int argc, char** argv) {
  try {
    return orbly::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << orbly::kProgram << ": " << error.what() << '\n';
    return 1;
  }
}
