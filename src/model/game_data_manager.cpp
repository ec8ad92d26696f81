/*
 * Keeps the player's coins, hearts, stars, boosters and counters in the preferences store, and
 * copies hearts and boosters into `Commondata`. Hearts come back by the clock: `AddHeartNumber`
 * stamps the time when it is called on a full set, and `getSurplusTime` compares that stamp with
 * the present and hands out a heart that is due. A first win takes two steps: `RecordFirstWin`
 * notes it as owed, and `CommitFirstWin` pays its coins and stores its stars.
 */
#include "model/game_data_manager.h"

#include <algorithm>
#include <optional>

#include "model/commondata.h"
#include "model/level_format.h"
#include "platform/os/os.h"
#include "platform/storage/prefs.h"

namespace orbly {
namespace {

constexpr int kStartingCoins = 100;
constexpr int kCoinsPerStar = 10;
constexpr int kHeartSeconds = G::every_heart_time * 60;
// Passed to `setHrartTime` in place of a change in hearts, to ask for the stamp to move on by one
// refill period.
constexpr int kRefillMarker = 8;
constexpr float kFullCatStrength = 100;

constexpr const char* kRateLevelKey = "RateLevel";
constexpr const char* kCatSelectStateKey = "CatSelectState";
constexpr const char* kCatStrengthKey = "CatStrength";
// Level 0 here means that no win is owed.
constexpr const char* kOwedLevelKey = "Fizzo_owed_level";
constexpr const char* kOwedStarsKey = "Fizzo_owed_stars";

// Appends the number directly, so level 12 has its stars under "Fizzo_level_star12".
std::string Numbered(const char* key, int number) {
  return key + std::to_string(number);
}

int Read(std::string_view key, int fallback = 0) {
  return Prefs::Get().GetInt(key, fallback);
}

void Write(std::string_view key, int value) {
  Prefs::Get().SetInt(key, value);
}

void Increment(std::string_view key) {
  Write(key, Read(key) + 1);
}

// Adds `price` to the coins, so a purchase passes a negative one. The new count starts from
// `mirror` and not from the store, so the matching getter must have loaded the mirror before.
// Taking 3 from 1 leaves 0.
void ChangeBoosters(GameDataManager& data, const char* key, int& mirror, int num, int price) {
  Prefs::Get().Transaction([&] {
    data.AddCoinNumber(price);
    mirror = std::max(mirror + num, 0);
    Write(key, mirror);
  });
}

// The moment from which the next heart is counted, stored as "month-seconds", with the seconds
// running from the start of the month.
struct HeartStamp {
  int month;
  int seconds;

  static HeartStamp Now() {
    const DateTime now = Os::Get().LocalTime();
    return {now.month, GameDataManager::timeChangeToSecond(now.day, now.hour, now.minute, now.second)};
  }

  // Gives nothing for a text without a dash, such as the "0" that `getHeartTime` returns before
  // any stamp exists.
  static std::optional<HeartStamp> Parse(std::string_view text) {
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto month = ParseInteger(text.substr(0, dash));
    const auto seconds = ParseInteger(text.substr(dash + 1));
    // No month is that long, and the bound keeps the clock's sums inside an int.
    const int too_late = GameDataManager::timeChangeToSecond(64, 0, 0, 0);
    if (!month || !seconds || *seconds < 0 || *seconds > too_late) return std::nullopt;
    return HeartStamp{*month, *seconds};
  }

  void Store() const { Prefs::Get().SetString(G::heart_time, fmt::format("{}-{}", month, seconds)); }
};

}  // namespace

int GameDataManager::getCoinCountNumber() const {
  return Read(G::count_coin_number, kStartingCoins);
}
void GameDataManager::AddCoinNumber(int num) {
  setCoinCountNumber(getCoinCountNumber() + num);
}
void GameDataManager::setCoinCountNumber(int num) {
  Write(G::count_coin_number, num);
}

int GameDataManager::getHeartNumber() const {
  // Reading also refreshes the copy in `Commondata`, here and in the two booster getters.
  return Commondata.current_heart_num = Read(G::count_heart_number, G::kMaxHearts);
}

void GameDataManager::setHeartNumber(int num) {
  Commondata.current_heart_num = num;
  Write(G::count_heart_number, num);
}

// A change that would leave the range 0 to 5 is dropped whole, not clamped: 4 hearts plus 2 stay
// 4.
void GameDataManager::AddHeartNumber(int num) {
  const int hearts = getHeartNumber();
  Prefs::Get().Transaction([&] {
    // Needs the count from before the change: going from 5 to 4 starts the clock, while going from
    // 4 to 3 must not restart a wait that is already running.
    setHrartTime(hearts, num);
    if (hearts + num >= 0 && hearts + num <= G::kMaxHearts) setHeartNumber(hearts + num);
  });
}

std::string GameDataManager::getHeartTime() const {
  return Prefs::Get().GetString(G::heart_time, "0");
}

void GameDataManager::setHrartTime(int current, int num) {
  if (current == G::kMaxHearts) return HeartStamp::Now().Store();
  if (num != kRefillMarker) return;
  if (const auto stamp = HeartStamp::Parse(getHeartTime())) {
    // Moves the old stamp instead of taking the present time, so seconds beyond the period count
    // towards the next heart.
    HeartStamp{stamp->month, stamp->seconds + kHeartSeconds}.Store();
  }
}

// Returns the seconds until all hearts are back, or 0 when they are full or no stamp can be read.
// It also changes the data: a call hands out at most one heart that is due, except after a change
// of month.
int GameDataManager::getSurplusTime() {
  if (getHeartNumber() >= G::kMaxHearts) return 0;
  const auto stamp = HeartStamp::Parse(getHeartTime());
  if (!stamp) return 0;
  const HeartStamp now = HeartStamp::Now();
  // Seconds of two different months cannot be subtracted, so a change of month fills the hearts
  // up.
  if (stamp->month != now.month) {
    setHeartNumber(G::kMaxHearts);
    return 0;
  }
  const int elapsed = now.seconds - stamp->seconds;
  if (elapsed >= kHeartSeconds) {
    Prefs::Get().Transaction([this] {
      AddHeartNumber(1);
      // Reads the count again after the new heart. If that was the fifth, the stamp becomes the
      // present time; otherwise it moves on by 600 seconds.
      setHrartTime(getHeartNumber(), kRefillMarker);
    });
  }
  // With 3 hearts and 200 seconds gone this is 600 * 2 - 200 = 1000.
  return kHeartSeconds * (G::kMaxHearts - getHeartNumber()) - elapsed;
}

// The day is not reduced by one, so the first of a month at midnight gives 86400. Only differences
// within a month matter.
int GameDataManager::timeChangeToSecond(int day, int hour, int minute, int second) {
  return ((day * 24 + hour) * 60 + minute) * 60 + second;
}

int GameDataManager::getLevelStar(int level) const {
  return Read(Numbered(G::level_star, level));
}
void GameDataManager::setLevelStar(int level, int var) {
  Write(Numbered(G::level_star, level), var);
}

// Pays 10 coins for each star gained over the earlier result: going from 1 star to 3 gives 20. An
// equal or worse result, or a count outside 0 to 3, gives 0.
int GameDataManager::getCanAddCoin(int current_star, int laststar) {
  const bool improved = 0 <= laststar && laststar < current_star && current_star <= 3;
  return improved ? kCoinsPerStar * (current_star - laststar) : 0;
}

int GameDataManager::getLevelNumber() const {
  return Read(G::level_name);
}

// The stored level only rises, so replaying an earlier level leaves it as it is.
void GameDataManager::setLevelNumber(int level) {
  if (level > getLevelNumber() && level <= G::GameMaxLevel) Write(G::level_name, level);
}

// Returns the coins paid. Stars are stored only when they beat the old ones, so the same result is
// not paid twice.
int GameDataManager::AwardStars(int level, int stars) {
  const int last = getLevelStar(level);
  if (stars <= last) return 0;
  const int coins = getCanAddCoin(stars, last);
  Prefs::Get().Transaction([&] {
    AddCoinNumber(coins);
    setLevelStar(level, stars);
  });
  return coins;
}

// Progress counts at once, while coins and stars wait for `CommitFirstWin`.
void GameDataManager::RecordFirstWin(int level, int stars) {
  Prefs::Get().Transaction([&] {
    // Settles a win that is still owed before its level and stars are overwritten. This opens a
    // transaction inside another, so `Prefs` has to allow nesting.
    CommitFirstWin();
    Write(kOwedLevelKey, level);
    Write(kOwedStarsKey, stars);
    setLevelNumber(level);
  });
}

// Returns the coins paid, 0 when nothing is owed. Clearing the level is enough to settle the debt,
// as the stars are not read without one.
int GameDataManager::CommitFirstWin() {
  const int level = Read(kOwedLevelKey);
  if (level == 0) return 0;
  // Should the game end between these two, the next call finds the stars stored and pays nothing.
  const int coins = AwardStars(level, Read(kOwedStarsKey));
  Write(kOwedLevelKey, 0);
  return coins;
}

int GameDataManager::getNumClourBull() const {
  return Commondata.current_clourbull_num = Read(G::bull_clour_num);
}
int GameDataManager::getNumCleanBull() const {
  return Commondata.current_cleanbull_num = Read(G::bull_clean_num);
}
// Writes the store alone; the copy in `Commondata` follows at the next `getNumClourBull`.
// `setCleanBall` works the same way.
void GameDataManager::setClourBall(int number) {
  Write(G::bull_clour_num, number);
}
void GameDataManager::setCleanBall(int number) {
  Write(G::bull_clean_num, number);
}

void GameDataManager::setNumClourBull(int num, int price) {
  ChangeBoosters(*this, G::bull_clour_num, Commondata.current_clourbull_num, num, price);
}

void GameDataManager::setNumCleanBull(int num, int price) {
  ChangeBoosters(*this, G::bull_clean_num, Commondata.current_cleanbull_num, num, price);
}

int GameDataManager::getRainbowNumber() const {
  return Read(G::taskRainbowNumber);
}
int GameDataManager::getCleanNumber() const {
  return Read(G::taskCleanNumber);
}
int GameDataManager::getExchangeNumber() const {
  return Read(G::taskExchangeNumber);
}
int GameDataManager::getShootNumber() const {
  return Read(G::taskShootNumber);
}
int GameDataManager::getBatterNumber() const {
  return Read(G::taskBatterNumber);
}
// Takes no value: this and the four setters below add one to their counter, which starts from 0.
void GameDataManager::setRainbowNumber() {
  Increment(G::taskRainbowNumber);
}
void GameDataManager::setCleanNumber() {
  Increment(G::taskCleanNumber);
}
void GameDataManager::setExchangeNumber() {
  Increment(G::taskExchangeNumber);
}
void GameDataManager::setShootNumber() {
  Increment(G::taskShootNumber);
}
void GameDataManager::setBatterNumber() {
  Increment(G::taskBatterNumber);
}

int GameDataManager::GetRateLevel() const {
  return Read(kRateLevelKey);
}
void GameDataManager::SetRateLevel(int levelNumber) {
  Write(kRateLevelKey, levelNumber);
}

bool GameDataManager::GetCatSelectState(int index) const {
  return Read(Numbered(kCatSelectStateKey, index)) != 0;
}
void GameDataManager::SetCatSelectState(int index, int state) {
  Write(Numbered(kCatSelectStateKey, index), state);
}

// A cat whose strength was never stored counts as full, at 100.
float GameDataManager::GetCatStrength(int ID) const {
  return Prefs::Get().GetFloat(Numbered(kCatStrengthKey, ID), kFullCatStrength);
}

void GameDataManager::SetCatStrength(int ID, float value) {
  Prefs::Get().SetFloat(Numbered(kCatStrengthKey, ID), value);
}

}  // namespace orbly
