#pragma once

#include <string>
#include <vector>

#include "model/singleton.h"

namespace orbly {

/// Posts the level reached to the leaderboard.
class PushUserData final : public Singleton<PushUserData> {
 public:
  static constexpr const char* kTypeName = "PushUserData";

  /// The ids of the game's leaderboards ("LoaderBoard"); there is one.
  static std::vector<std::string> googleLoaderBoardId();

  /// Posts `Commondata.level_number` if the player is signed in and no level as high was posted in this run.
  void Leaderboards();

 private:
  int mHighestPostedLevel = 0;
};

}  // namespace orbly
