/*
 * Runs the local servers until a signal asks the program to end. Main reads the options and
 * settings and leaves early when neither service belongs on this machine; Serve then blocks the
 * stop signals, starts the servers and sleeps until one of those signals arrives. Errors thrown on
 * the way are printed by main and give exit code 1.
 */
#include <sys/prctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "local_services.h"
#include "platform/os/desktop_os.h"

namespace orbly {
namespace {

constexpr const char* kProgram = "orbly-services";

/// Holds back the signals that end the program, in the threads started from now on too.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

std::string Describe(const std::optional<LoopbackServer>& server) {
  return server ? "on port " + std::to_string(server->port()) : "elsewhere";
}

void Serve(const ServiceSettings& settings, const std::string& folder) {
  // This has to come before the servers start, since threads inherit the mask of their creator. A
  // thread without it could take the signal, and the default action would end the process with no
  // destructors run.
  const sigset_t stop_signals = BlockStopSignals();
  std::filesystem::create_directories(folder);
  const LocalServices services(settings, folder + "/records.sqlite");
  std::cout << "House ads " << Describe(services.house_ads) << ", cloud save " << Describe(services.cloud)
            << std::endl;
  int signal = 0;
  // Returning from here destroys `services`, which stops the servers and then closes the database.
  sigwait(&stop_signals, &signal);
}

int Main(int argc, char** argv) {
  // Read before anything slow, for the comparison with the parent further down.
  const pid_t parent = getppid();
  std::string folder;
  std::string settings_file;
  bool beside_game = false;
  CLI::App options("The house-ad and cloud-save servers of Orbly Pop, on this machine.", kProgram);
  options
      .add_option("--records-dir", folder, "Where records are kept (default: $XDG_DATA_HOME/orbly-services)")
      ->type_name("DIR");
  options.add_option("--settings", settings_file, "The game's JSON file of settings")->type_name("FILE");
  options
      .add_flag_callback(
          "--beside-game",
          [&] {
            beside_game = true;
            // The callback runs as soon as the flag is parsed, so unknown options are already
            // allowed when the parser comes to judge them.
            options.allow_extras();
          },
          "End with the parent process, and pass over the game's own options")
      ->trigger_on_parse();
  CLI11_PARSE(options, argc, argv);

  if (beside_game) prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The death signal covers only a parent that ends after the prctl call. If it ended earlier,
  // this process already has another parent, and no signal would come.
  if (beside_game && getppid() != parent) return 0;
  const ServiceSettings settings(Settings::Load(settings_file));
  if (!settings.house_ads.IsOnThisMachine() && !settings.cloud.IsOnThisMachine()) return 0;
  Serve(settings, folder.empty() ? DesktopOs::DataFolder(kProgram) : folder);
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
