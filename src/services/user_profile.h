#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orbly {

/// The share of the player's data that the cloud keeps.
struct CloudProgress {
  int level = 0;  ///< The highest level won.
  int coins = 0;
  int colour_boosters = 0;
  int clean_boosters = 0;
  std::vector<int> stars;  ///< Of level 1, 2, ...; may end before `level`.

  bool operator==(const CloudProgress&) const = default;
};

/// The cloud record as it is sent. The service wants an account's fields; the game fills them with
/// placeholders.
struct UserProfile {
  void SetProgress(const CloudProgress& progress);
  std::string ToJson() const;

  std::string name;
  std::string password;
  std::string email;
  std::string facebookID;
  std::string game;
  std::string current_level = "1";
  std::string inventory = "0;0;0";  ///< Coins, colour boosters and clean boosters.
  std::string level_score = "0";    ///< One digit of stars a level.
};

/// What a reply to the find request says about the player's record.
struct FindReply {
  /// Nothing unless `body` is a JSON object whose "data" is an empty list or starts with an object.
  static std::optional<FindReply> Parse(const std::string& body);

  bool has_record = false;
  std::string id;                         ///< Empty when the record has none.
  std::optional<CloudProgress> progress;  ///< Nothing unless every value is well formed and in range.
};

}  // namespace orbly
