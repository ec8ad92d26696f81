/*
 * Gives each test its temporary folder and its running game, and checks for missing assets at the
 * end.
 */
#include "support/game_test.h"

#include "platform/base/assets.h"

#include <cstdlib>
#include <filesystem>

namespace orbly {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "orbly-XXXXXX") {
  // mkdtemp writes the real name over the X's in place.
  if (!mkdtemp(path_.data())) Fatal("Cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

GameTest::~GameTest() {
  // Assets that the game names while it shuts down are counted too.
  game_.reset();
  for (const std::string& asset : TakeMissingAssets()) ADD_FAILURE() << "Missing " << asset;
}

void GameTest::Launch(const GameDriver::Options& options) {
  game_.reset();
  game_.emplace(options);
}

}  // namespace orbly
