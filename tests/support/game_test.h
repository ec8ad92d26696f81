#pragma once

#include "driver/game_driver.h"
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orbly {

/// A folder of its own under the system's temporary folder, removed with all in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// A test with the real game running, in an empty scene. It fails when the game names an asset that is
/// missing.
class GameTest : public testing::Test {
 protected:
  GameTest() { Launch({}); }
  ~GameTest() override;

  /// Replaces the running game by a fresh one.
  void Launch(const GameDriver::Options& options);
  GameDriver& game() { return *game_; }

  LogCapture log;
  /// For a test that needs files; the game keeps nothing unless it is launched on this.
  TempFolder folder;

 private:
  std::optional<GameDriver> game_;
};

}  // namespace orbly
