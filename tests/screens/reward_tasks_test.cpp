/*
 * Checks the reward task list through the game's own screens: a test sets counters in
 * GameDataManager or Prefs, opens the list with OpenTasks, and reads rows and badge back as the
 * player would see them. Claim taps a row's button and lets time pass, after which the coin count,
 * the stored stage and the row's texts can be compared. The expected totals rest on a start of 100
 * coins.
 */
#include "screens/tasks/reward_tasks.h"
#include "model/chapters.h"
#include "model/game_data_manager.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class RewardTasksTest : public GameTest {
 protected:
  static GameDataManager& data() { return *GameDataManager::Instance(); }
  void OpenTasks() {
    // The scene is opened anew on every call, so a test can change a counter and call this again
    // to see the list rebuilt.
    game().Open(kChapters[0].scene);
    game().Advance(0.5f);
    ASSERT_TRUE(game().TapNamed("ButtonTasks"));
    game().Advance(0.6f);
  }
  static SceneObject& Row(int task) {
    return *FindObject("TaskList")->FindChild("Content/Task" + std::to_string(task));
  }
  static TaskItem& Item(int task) { return *Row(task).Get<TaskItem>(); }
  static bool CanClaim(int task) { return Item(task).getReward->IsActive(); }
  static std::string Progress(int task) {
    return Item(task).leftLabel->text + "/" + Item(task).rightLabel->text;
  }
  // A hidden badge reads as an empty string, so one comparison covers both whether it is shown and
  // what it says.
  static std::string Badge() {
    const TaskNumber& badge = *FindComponent<TaskNumber>();
    return badge.Badge->IsActive() ? badge.LabelEdit->text : "";
  }
  void Claim(int task) {
    ASSERT_TRUE(CanClaim(task));
    game().Tap(*Item(task).getReward);
    game().Advance(0.3f);
  }
};

TEST_F(RewardTasksTest, AStageBecomesReadyWhenItsTargetIsReached) {
  data().setLevelNumber(9);
  OpenTasks();
  EXPECT_EQ(Progress(2), "9/10");
  EXPECT_FALSE(CanClaim(2));
  EXPECT_TRUE(Item(2).progress->IsActive());
  EXPECT_EQ(Item(2).description->text, "Win 10 levels");
  EXPECT_EQ(Item(2).rightLabel2->text, "x10");
  EXPECT_EQ(Badge(), "") << "the welcome gift is never counted";

  data().setLevelNumber(10);
  OpenTasks();
  EXPECT_TRUE(CanClaim(2));
  EXPECT_FALSE(Item(2).progress->IsActive());
  EXPECT_EQ(Badge(), "1");
}

TEST_F(RewardTasksTest, EachStageIsPaidOnceAndTheNextFollowsAtOnce) {
  // 35 wins pass the stages at 10 and 30 but not the one at 50, so two claims pay 10 and 20 coins:
  // 100, 110, 130.
  data().setLevelNumber(35);
  OpenTasks();
  Claim(2);
  EXPECT_EQ(data().getCoinCountNumber(), 110);
  EXPECT_EQ(Prefs::Get().GetInt("TaskLevel"), 1);
  EXPECT_EQ(Item(2).description->text, "Win 30 levels");
  EXPECT_TRUE(CanClaim(2)) << "35 levels also make the second stage";
  EXPECT_EQ(Badge(), "1");
  Claim(2);
  EXPECT_EQ(data().getCoinCountNumber(), 130);
  EXPECT_FALSE(CanClaim(2));
  EXPECT_EQ(Progress(2), "35/50");
  EXPECT_EQ(Badge(), "");
}

TEST_F(RewardTasksTest, TheWelcomeGiftPaysItsCoinsOnce) {
  // The data folder lets the claimed gift outlive the Restart below.
  Launch({.data_folder = folder.path()});
  OpenTasks();
  EXPECT_EQ(Progress(1), "0/1");
  Claim(1);
  EXPECT_EQ(data().getCoinCountNumber(), 120);
  EXPECT_EQ(Progress(1), "1/1");
  EXPECT_FALSE(CanClaim(1));
  // The button is hidden by now, so the handler is called directly: it has to refuse a second
  // payment by itself.
  Item(1).onButtonClick("1");
  EXPECT_EQ(data().getCoinCountNumber(), 120);

  game().Restart();
  OpenTasks();
  EXPECT_FALSE(CanClaim(1)) << "nor after a restart";
  EXPECT_EQ(Progress(1), "1/1");
  EXPECT_EQ(Item(1).rightLabel2->text, "x20") << "the coin still says what it paid";
}

TEST_F(RewardTasksTest, RowsFollowTheirCounters) {
  for (int i = 0; i < 120; ++i) data().setBatterNumber();
  for (int i = 0; i < 20; ++i) data().setRainbowNumber();
  data().setLevelNumber(22);
  // These stars add up to the 5 of row 3. Row 4 is ready through level 15, and once that is
  // claimed it moves on to level 22, which has 2 of its 3 stars.
  data().setLevelStar(15, 3);
  data().setLevelStar(22, 2);
  OpenTasks();
  EXPECT_EQ(Progress(9), "120/500");
  EXPECT_FLOAT_EQ(Item(9).bar->value(), 0.24f);
  EXPECT_TRUE(CanClaim(5));
  EXPECT_TRUE(CanClaim(4));
  EXPECT_EQ(Item(4).description->text, "Win level 15 with three stars");
  EXPECT_EQ(Badge(), "3") << "levels, three stars and rainbows";
  Claim(4);
  EXPECT_EQ(data().getCoinCountNumber(), 130);
  EXPECT_EQ(Item(4).description->text, "Win level 22 with three stars");
  EXPECT_EQ(Progress(4), "2/3");
  EXPECT_EQ(Progress(3), "5/50") << "the stars of the levels won";
}

TEST_F(RewardTasksTest, ACompleteTaskShowsAFullBarAndNoButton) {
  data().setLevelNumber(120);
  // Three stages count as paid, so the next is the fourth, at 100 levels. The row stops at 100/100
  // although 120 levels are won.
  Prefs::Get().SetInt("TaskLevel", 3);
  OpenTasks();
  Claim(2);
  EXPECT_EQ(data().getCoinCountNumber(), 160);
  EXPECT_EQ(Progress(2), "100/100");
  EXPECT_FLOAT_EQ(Item(2).bar->value(), 1);
  EXPECT_FALSE(CanClaim(2));
  Item(2).onButtonClick("2");
  EXPECT_EQ(data().getCoinCountNumber(), 160);
  EXPECT_EQ(Prefs::Get().GetInt("TaskLevel"), 4);
  Item(2).onButtonClick("10");
  Item(2).onButtonClick("nine");
  EXPECT_EQ(data().getCoinCountNumber(), 160) << "no such task";

  // The stored stage, 4, is now past the last one, and the rebuilt row still has to find a text
  // and a reward to show.
  OpenTasks();
  EXPECT_EQ(Progress(2), "100/100");
  EXPECT_EQ(Item(2).description->text, "Win 100 levels") << "the last stage, when the list is built anew";
  EXPECT_EQ(Item(2).rightLabel2->text, "x60");
}

}  // namespace
}  // namespace orbly
