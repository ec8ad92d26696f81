/*
 * Converts the player's progress to and from the text fields of a cloud record. Outgoing progress
 * is formatted by SetProgress and serialised by ToJson. Incoming replies go through
 * FindReply::Parse, which checks the shape and then reads each value strictly, so one bad value
 * discards the whole progress but not the record's id.
 */
#include "services/user_profile.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

#include "model/constants.h"

namespace orbly {
namespace {

using nlohmann::json;

constexpr int kMaxStars = 3;
// Leaves room to go on earning without overflowing an int.
constexpr int kMaxAmount = 1'000'000'000;

// A service may give a whole number with or without quotes.
std::optional<std::string> TextOf(const json& record, const char* key) {
  const auto value = record.find(key);
  if (value == record.end()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  // The number 7 becomes "7", the same as the quoted form, while 7.0 counts as a float and is
  // refused.
  if (value->is_number_integer()) return value->dump();
  return std::nullopt;
}

// The whole text must be one number: "12x" stops before the end, an empty text or "+5" does not
// parse, and "-1" parses but fails the range test.
bool ReadCount(std::string_view text, int most, int& count) {
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, count);
  return error == std::errc() && end == last && count >= 0 && count <= most;
}

bool ReadInventory(std::string_view text, CloudProgress& progress) {
  const std::size_t first = text.find(';');
  const std::size_t second = text.rfind(';');
  // Equal positions mean one separator or none. With more than two, as in "1;2;3;4", the middle
  // part is "2;3" and ReadCount rejects it.
  return first != second && ReadCount(text.substr(0, first), kMaxAmount, progress.coins) &&
         ReadCount(text.substr(first + 1, second - first - 1), kMaxAmount, progress.colour_boosters) &&
         ReadCount(text.substr(second + 1), kMaxAmount, progress.clean_boosters);
}

// Each character is one level's stars, so "302" gives 3, 0 and 2, and a "4" fails the whole text.
bool ReadStars(std::string_view digits, std::vector<int>& stars) {
  if (std::ssize(digits) > G::GameMaxLevel) return false;
  for (const char& digit : digits) {
    if (!ReadCount({&digit, 1}, kMaxStars, stars.emplace_back())) return false;
  }
  return true;
}

std::optional<CloudProgress> ReadProgress(const json& record) {
  const std::optional<std::string> level = TextOf(record, "current_level");
  const std::optional<std::string> inventory = TextOf(record, "inventory");
  const std::optional<std::string> stars = TextOf(record, "level_score");
  CloudProgress progress;
  const bool sound = level && inventory && stars && ReadCount(*level, G::GameMaxLevel, progress.level) &&
                     ReadInventory(*inventory, progress) && ReadStars(*stars, progress.stars);
  return sound ? std::optional(progress) : std::nullopt;
}

}  // namespace

// Stars are joined without a separator, which works only while each is a single digit: 3, 0 and 2
// become "302".
void UserProfile::SetProgress(const CloudProgress& progress) {
  current_level = std::to_string(progress.level);
  inventory = fmt::format("{};{};{}", progress.coins, progress.colour_boosters, progress.clean_boosters);
  level_score = fmt::to_string(fmt::join(progress.stars, ""));
}

std::string UserProfile::ToJson() const {
  const nlohmann::ordered_json record{{"name", name},           {"password", password},
                                      {"email", email},         {"facebookID", facebookID},
                                      {"game", game},           {"current_level", current_level},
                                      {"inventory", inventory}, {"level_score", level_score}};
  return record.dump();
}

std::optional<FindReply> FindReply::Parse(const std::string& body) {
  // Malformed text gives a discarded value instead of an exception, and find on anything but an
  // object returns end, so the next test catches both.
  const json reply = json::parse(body, nullptr, /*allow_exceptions=*/false);
  const auto records = reply.find("data");
  if (records == reply.end() || !records->is_array()) return std::nullopt;
  if (records->empty()) return FindReply{};
  const json& record = records->front();
  if (!record.is_object()) return std::nullopt;
  return FindReply{true, TextOf(record, "id").value_or(""), ReadProgress(record)};
}

}  // namespace orbly
