#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orbly {

/// What the game uses of Google Play Games services, provided to the engine as a service. Callbacks run on
/// the main thread, never inside the call that asked for them.
class GamesService {
 public:
  using Completion = std::function<void(bool succeeded)>;

  virtual ~GamesService() = default;
  virtual void EnableDebugLog() = 0;
  /// Makes this the platform's social service. Nobody can sign in before it.
  virtual void Activate() = 0;
  /// Chooses the leaderboard that `ShowLeaderboard` opens.
  virtual void SetDefaultLeaderboard(const std::string& leaderboard_id) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(Completion on_done) = 0;
  /// Empty while nobody is signed in.
  virtual std::string PlayerId() const = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboard_id, Completion on_done) = 0;
};

}  // namespace orbly
