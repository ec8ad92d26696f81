/*
 * Fixes what the player's progress looks like in the store and the rules by which it changes:
 * hearts that refill with time, a highest level that only rises, and first wins that are paid
 * once. Values go in through GameDataManager, and a restart in between shows that they come from
 * the store and not from memory. Where the stored form itself matters, the tests read or write
 * Prefs directly. The last tests cover Singleton: when its instance is made, kept or refused.
 */
#include "model/game_data_manager.h"

#include "model/commondata.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class PlayerDataTest : public GameTest {
 protected:
  // Launches with a data folder, so that what a test stores is still there after Restart.
  PlayerDataTest() { Launch({.data_folder = folder.path()}); }

  static GameDataManager& data() { return *GameDataManager::Instance(); }
};

// Stored games name their values so: the keys are written out here, not taken from the constants.
TEST_F(PlayerDataTest, AFreshStoreHoldsTheStartingValuesAndEachValueKeepsItsKey) {
  EXPECT_EQ(data().getCoinCountNumber(), 100);
  EXPECT_EQ(data().getHeartNumber(), 5);
  EXPECT_EQ(data().getHeartTime(), "0");
  EXPECT_EQ(data().GetCatStrength(7), 100);
  const int zeros[] = {data().getLevelNumber(),    data().getLevelStar(1),     data().getNumClourBull(),
                       data().getNumCleanBull(),   data().getRainbowNumber(),  data().getCleanNumber(),
                       data().getExchangeNumber(), data().getShootNumber(),    data().getBatterNumber(),
                       data().GetRateLevel(),      data().GetCatSelectState(0)};
  for (const int zero : zeros) EXPECT_EQ(zero, 0);

  data().setCoinCountNumber(7);
  // Spending a heart from the full five also starts the refill clock, whose stamp is checked
  // further down.
  data().AddHeartNumber(-1);
  data().setLevelStar(12, 2);
  data().setLevelNumber(4);
  data().setClourBall(2);
  data().setCleanBall(1);
  // The setters without an argument add one to their counter, hence the 1 expected for each.
  data().setRainbowNumber();
  data().setCleanNumber();
  data().setExchangeNumber();
  data().setShootNumber();
  data().setBatterNumber();
  data().SetRateLevel(9);
  // Values kept for each cat have the index appended to their key, so this one is stored as
  // CatSelectState45.
  data().SetCatSelectState(45, 1);
  data().SetCatStrength(3, 42.5f);
  game().Restart();

  const std::pair<const char*, int> stored[] = {
      {"Fizzo_count_coin_number", 7}, {"Fizzo_count_heart_number", 4}, {"Fizzo_level_star12", 2},
      {"Fizzo_level_name", 4},        {"Fizzo_clour_num", 2},          {"Fizzo_clean_num", 1},
      {"TaskRainNumber", 1},          {"TaskCleanNumber", 1},          {"TaskExchangeNumber", 1},
      {"TaskShootNumber", 1},         {"TaskBatterNumber", 1},         {"RateLevel", 9},
      {"CatSelectState45", 1},
  };
  // The fallback of -1 makes a missing key fail, where 0 could pass for a stored value.
  for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::Get().GetInt(key, -1), value) << key;
  EXPECT_EQ(Prefs::Get().GetString("Fizzo_heart_time"), "3-907200");
  EXPECT_EQ(Prefs::Get().GetFloat("CatStrength3"), 42.5f);
  EXPECT_EQ(G::guide(33), "guide_Panel_33_edit");
  // The names for 33 and 34 differ in an underscore, and both have to stay exactly as they are.
  EXPECT_EQ(G::guide(34), "guide_Panel_34edit");
}

TEST_F(PlayerDataTest, HeartsComeBackOneAPeriodFromTheFirstOneSpent) {
  // Five is the most: adding to a full set changes nothing.
  data().AddHeartNumber(1);
  EXPECT_EQ(data().getHeartNumber(), 5);
  data().AddHeartNumber(-1);
  EXPECT_EQ(data().getHeartTime(), "3-907200");
  game().os().JumpClock(100);
  data().AddHeartNumber(-1);
  // A heart takes 600, so two missing ones need 1200, of which 100 have passed. Spending the
  // second heart does not start the clock again.
  EXPECT_EQ(data().getSurplusTime(), 1100);

  game().os().JumpClock(550);
  // 650 have passed since the first heart was spent. The call that hands one back reports how far
  // its period is overrun, 600 - 650 = -50. The next call counts for the remaining heart from
  // there: 600 - 50 = 550.
  EXPECT_EQ(data().getSurplusTime(), -50);
  EXPECT_EQ(Commondata.current_heart_num, 4);
  EXPECT_EQ(data().getSurplusTime(), 550);
  game().os().JumpClock(550);
  data().getSurplusTime();
  EXPECT_EQ(data().getHeartNumber(), 5);
  EXPECT_EQ(data().getSurplusTime(), 0);
}

TEST_F(PlayerDataTest, AnotherMonthRefillsAndABrokenStampIsNoClock) {
  data().setHeartNumber(0);
  // There is no heart left to take, so the count has to stay at 0.
  data().AddHeartNumber(-1);
  // These stamps lack a separator, a number on one side or a clean end, or hold the smallest
  // 32-bit integer. None may give a heart or a waiting time.
  for (const char* stamp : {"0", "x-5", "3-", "3-5x", "3--2147483648"}) {
    Prefs::Get().SetString(G::heart_time, stamp);
    EXPECT_EQ(data().getSurplusTime(), 0) << stamp;
    EXPECT_EQ(data().getHeartNumber(), 0) << stamp;
  }
  // The number before the dash is the month. One that differs from the current month fills up all
  // hearts, however little time has passed.
  Prefs::Get().SetString(G::heart_time, "2-907200");
  data().getSurplusTime();
  EXPECT_EQ(data().getHeartNumber(), 5);
}

TEST_F(PlayerDataTest, TheHighestLevelOnlyRisesAndBoostersNeverGoBelowZero) {
  // 7 is lower than the 9 already reached and 501 lies beyond the last level, 500, so both are
  // ignored.
  for (const int level : {9, 7, 501}) data().setLevelNumber(level);
  EXPECT_EQ(data().getLevelNumber(), 9);

  EXPECT_EQ(data().getNumClourBull(), 0);
  data().setNumClourBull(-1, 0);
  // Buying adds a booster and takes its price in one call: 100 coins become 80. The result is 1
  // and not 0, so the -1 before it left no debt.
  data().setNumClourBull(1, -G::price_props);
  game().Restart();
  EXPECT_EQ(data().getNumClourBull(), 1);
  EXPECT_EQ(data().getNumCleanBull(), 0);
  EXPECT_EQ(data().getCoinCountNumber(), 80);
}

TEST_F(PlayerDataTest, AFirstWinIsPaidExactlyOnceWhateverComesBetween) {
  data().RecordFirstWin(1, 2);
  // The level counts as won at once, but its stars wait for the commit.
  EXPECT_EQ(data().getLevelNumber(), 1);
  EXPECT_EQ(data().getLevelStar(1), 0);
  game().Restart();
  EXPECT_EQ(data().CommitFirstWin(), 20);
  EXPECT_EQ(data().CommitFirstWin(), 0);

  data().RecordFirstWin(2, 1);
  // A second win arrives while level 2 is still pending. Level 2 is settled at that moment, which
  // pays its 10 coins.
  data().RecordFirstWin(3, 3);
  EXPECT_EQ(data().AwardStars(3, 1), 10);
  // One of level 3's stars was paid just above, so the commit owes only the other two.
  EXPECT_EQ(data().CommitFirstWin(), 20);
  EXPECT_EQ(data().AwardStars(3, 2), 0);
  EXPECT_EQ(data().getLevelStar(2), 1);
  EXPECT_EQ(data().getLevelStar(3), 3);
  // 100 at the start, 20 for level 1, 10 for level 2 and 10 + 20 for level 3.
  EXPECT_EQ(data().getCoinCountNumber(), 160);
}

struct Manager : Singleton<Manager> {
  // The name appears in the name of the object made for the instance and in the log messages.
  static constexpr const char* kTypeName = "Manager";
};

using SingletonTest = GameTest;

TEST_F(SingletonTest, IsMadeOnceOutlivesScenesAndIsNeverMadeAgainInThatRun) {
  const Ref<Manager> first = Manager::Instance();
  // The empty scene holds no Manager, so the one found after opening it must have outlived the
  // change of scene.
  Resources::Get().AddScene("Empty", [] {});
  game().Open("Empty");
  ASSERT_EQ(Manager::Instance(), first.Get());
  EXPECT_EQ(first->object().name, "(singleton) Manager");

  first->object().Destroy();
  game().Step();
  // Once destroyed, the instance stays null and the request is logged. Only a new run makes
  // another, so callers at the end of a run have to expect null.
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("Instance 'Manager' already destroyed"));
  game().Restart();
  EXPECT_NE(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, TakesTheFirstThatTheSceneHolds) {
  const Manager& placed = NewObject("One").Add<Manager>();
  NewObject("Two").Add<Manager>();
  // An instance already in the scene is used instead of making one. With two of them the first
  // wins and the surplus is only logged.
  EXPECT_EQ(Manager::Instance(), &placed);
  EXPECT_TRUE(log.Contains("more than 1 singleton"));
}

}  // namespace
}  // namespace orbly
