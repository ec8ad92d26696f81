#include <CLI/CLI.hpp>
#include <iostream>

#include "levels/road.h"

namespace orbly {
namespace {

int Main(int argc, char** argv) {
  CLI::App app("Checks and lays out the levels of Orbly Pop.", "orbly-levels");
  app.require_subcommand(1);

  std::string folder = SourceLevelsFolder().string();
  CLI::App& check =
      *app.add_subcommand("check", "Print every problem of the level files; fail if there is one");
  check.add_option("--levels-dir", folder, "Where the level files are")->check(CLI::ExistingDirectory);

  CLI11_PARSE(app, argc, argv);
  if (check) {
    const auto problems = CheckFolder(folder);
    for (const auto& problem : problems) std::cout << problem << '\n';
    return problems.empty() ? 0 : 1;
  }
  return 0;
}

}  // namespace
}  // namespace orbly

int main(int argc, char** argv) {
  return orbly::Main(argc, argv);
}
