#pragma once

#include <array>
#include <string>

#include "model/constants.h"
#include "model/singleton.h"

namespace orbly {

/// The player's persistent data. It keeps no copy: getters read the preferences store and setters write it at
/// once.
class GameDataManager : public Singleton<GameDataManager> {
 public:
  static constexpr const char* kTypeName = "GameDataManager";

  /// The level from which each cat is available.
  static constexpr std::array<int, 46> GetCatLevel{1,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110,
                                                   120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230,
                                                   240, 250, 260, 270, 280, 290, 300, 310, 320, 330, 340, 350,
                                                   360, 370, 380, 390, 400, 411, 431, 450, 472, 489};

  // Coins.

  int getCoinCountNumber() const;
  /// `num` is negative for a price; the caller has checked the balance.
  void AddCoinNumber(int num);
  void setCoinCountNumber(int num);

  // Hearts. The count is mirrored into `Commondata`.

  int getHeartNumber() const;
  void setHeartNumber(int num);
  /// Drops a change that would leave 0 to 5. Starts the refill clock when the hearts were full.
  void AddHeartNumber(int num);
  /// The refill clock's stamp: the month, "-" and `timeChangeToSecond` of the moment.
  std::string getHeartTime() const;
  /// Grants one heart if it is due, and returns the seconds until the hearts are full.
  int getSurplusTime();
  static int timeChangeToSecond(int day, int hour, int minute, int second);

  // Stars and levels.

  int getLevelStar(int level) const;
  void setLevelStar(int level, int var);
  /// The coins for raising a level's stars from `laststar` to `current_star`.
  static int getCanAddCoin(int current_star, int laststar);
  /// The highest level won.
  int getLevelNumber() const;
  /// Only ever raises it, and not beyond the last level.
  void setLevelNumber(int level);

  /// Stores `stars` if they beat the level's best, together with the coins that they earn. Returns those
  /// coins.
  int AwardStars(int level, int stars);
  /// Raises the highest level won and notes `stars` as owed until `CommitFirstWin`, across restarts too.
  void RecordFirstWin(int level, int stars);
  /// Awards the stars that are owed, if any, and returns the coins paid. Safe to call at any time.
  int CommitFirstWin();

  // Boosters ("Clour" is the colour booster). The counts are mirrored into `Commondata`.

  int getNumClourBull() const;
  /// Adds `price` to the coins and `num` to the boosters.
  void setNumClourBull(int num, int price);
  /// Stores the count without touching the mirror.
  void setClourBall(int number);
  int getNumCleanBull() const;
  void setNumCleanBull(int num, int price);
  void setCleanBall(int number);

  // The counters of the reward tasks; each setter adds one.

  int getRainbowNumber() const;  ///< Colour boosters shot.
  int getCleanNumber() const;    ///< Clean boosters shot.
  int getExchangeNumber() const;
  int getShootNumber() const;
  int getBatterNumber() const;  ///< Combos that reached five.
  void setRainbowNumber();
  void setCleanNumber();
  void setExchangeNumber();
  void setShootNumber();
  void setBatterNumber();

  /// The level at which the rate prompt was last handled.
  int GetRateLevel() const;
  void SetRateLevel(int levelNumber);

  // The pet room.

  /// Whether cat `index` is placed in the room.
  bool GetCatSelectState(int index) const;
  void SetCatSelectState(int index, int state);
  float GetCatStrength(int ID) const;
  void SetCatStrength(int ID, float value);

 private:
  /// Sets the heart stamp: to now when `current` hearts are full, else one period on when `num` is the refill
  /// clock's marker.
  void setHrartTime(int current, int num);
};

}  // namespace orbly
