/*
 * Lets the monkey loose on small made-up scenes and on the whole game, and checks how it reports a
 * run that goes wrong. The fixture's tests call Unleash in this process, with a scene of at most
 * one button at the start, so the press behind a fault is known. The command tests go through
 * RunMonkey or the built program and read one JSON line for each run. A fault ends a run early,
 * and an empty fault means that the run held up.
 */
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "model/game_data_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/ui/button.h"
#include "playtest/monkey_command.h"
#include "support/child_process.h"

namespace orbly {
namespace {

using Json = nlohmann::json;

// Looks the instance up on each call, so a press that runs later in the game works on the data of
// that moment.
GameDataManager& Player() {
  return *GameDataManager::Instance();
}

class MonkeyTest : public GameTest {
 protected:
  // A scene with a button that does `press`, if any, and nothing more.
  MonkeyLeash OneButton(std::function<void()> press) {
    // The scene's builder owns `press`, because the scene is built only when the leash's start
    // opens it, after this function has returned.
    Resources::Get().AddScene("OneButton", [press = std::move(press)] {
      NewObject("Camera").Add<Camera>();
      // An empty function makes no button at all, which gives the screen with 0 things to press.
      if (press) NewObject("Button").Add<Button>(Vec2(100, 60), press);
    });
    return {.seed = 5, .seconds = 300, .start = [](GameDriver& game) { game.Open("OneButton"); }};
  }
};

TEST_F(MonkeyTest, StopsAtTheStepThatBreaksWhatThePlayerHolds) {
  const struct {
    const char* name;
    std::function<void()> harm;
    const char* fault;
  } kHarms[] = {
      {"coins", [] { Player().setCoinCountNumber(-3); }, "the coins are -3"},
      {"colour boosters", [] { Player().setClourBall(-1); }, "the colour boosters are -1"},
      {"clean boosters", [] { Player().setCleanBall(-2); }, "the clean boosters are -2"},
      {"hearts", [] { Player().setHeartNumber(6); }, "the hearts are 6, outside 0 to 5"},
      {"stars", [] { Player().setLevelStar(4, Player().getLevelStar(4) - 1); },
       "the stars of level 4 went down from 2 to 1"},
  };
  for (const auto& harm : kHarms) {
    SCOPED_TRACE(harm.name);
    // A new launch for each harm keeps the damage of one case out of the next. The star count is
    // set to 2 before the monkey starts, so the last harm is seen as a fall from 2 to 1.
    Launch({});
    Player().setLevelStar(4, 2);
    const MonkeyResult result = Unleash(game(), OneButton(harm.harm));
    EXPECT_EQ(result.fault, harm.fault);
    // Finding the text at position 0 makes this a test of the beginning only; the place of the tap
    // is left open.
    EXPECT_EQ(result.action.rfind("tap Button at ", 0), 0u) << result.action;
    // The run must end on the very step that did the harm. The check below rules out that both
    // numbers agree merely because they are 0.
    EXPECT_EQ(result.step, result.steps);
    EXPECT_GT(result.step, 0);
  }
}

TEST_F(MonkeyTest, AScreenWhereNothingLeadsOnIsToldAfterAWhileAndOneThatReactsIsNot) {
  const MonkeyResult stuck = Unleash(game(), OneButton(nullptr));
  EXPECT_EQ(stuck.fault, "no way on: nothing changed for 60 s in OneButton, with 0 things to press");
  EXPECT_GT(stuck.game_seconds, kNoWayOnSeconds);
  // The leash allows 300 s, so a run that ends within 10 s of the limit was stopped by the missing
  // way on and not by its time.
  EXPECT_LT(stuck.game_seconds, kNoWayOnSeconds + 10);

  // A button that does nothing visible does not lead on; one that brings up another, and takes it down, does.
  Launch({});
  MonkeyLeash idle = OneButton([] {});
  // Still longer than the 60 s without a change, so the fault comes before the time is up.
  idle.seconds = 100;
  EXPECT_EQ(Unleash(game(), idle).fault,
            "no way on: nothing changed for 60 s in OneButton, with 1 things to press");
  Launch({});
  // Presses of the first button make the lamp and take it down in turn, so the screen keeps
  // changing. The lamp's own button does nothing.
  MonkeyLeash lamp = OneButton([] {
    if (SceneObject* shown = FindObject("Lamp")) return shown->Destroy();
    NewObject("Lamp", Vec3(0, 200, 0)).Add<Button>(Vec2(100, 60), [] {});
  });
  // 100 s is well past the 60 s limit: the run can reach its end without a fault only if a visible
  // change starts the wait again.
  lamp.seconds = 100;
  const MonkeyResult reacting = Unleash(game(), lamp);
  EXPECT_EQ(reacting.fault, "");
  EXPECT_GE(reacting.game_seconds, 100);
}

TEST(MonkeyCommandTest, ARunThatBreaksDownIsToldWithItsStepAndTheCommandThatRepeatsIt) {
  std::ostringstream out;
  const auto play = [](const MonkeyRun& run, MonkeyTrace* trace) {
    if (run.seed == 4) {
      // The step and the action are written before the abort, and the report must still hold them.
      // The trace therefore has to outlive the process that plays the run, which cannot be the
      // test's own, as the abort would end it.
      trace->step = 17;
      std::snprintf(trace->action, sizeof trace->action, "tap PanelPause/ButtonQuit at 240,400");
      std::abort();
    }
    return MonkeyResult{.steps = 9, .game_seconds = run.minutes * 60, .ads_mode = "fill/fill"};
  };
  // One broken run out of two is enough to make the whole command fail.
  EXPECT_FALSE(RunMonkey({.seed = 3, .minutes = 2, .runs = 2, .jobs = 2}, out, play));

  std::istringstream lines(out.str());
  std::string held_up;
  std::string broke_down;
  // Two jobs may finish in either order, but the lines are expected in the order of the seeds, 3
  // and then 4.
  std::getline(lines, held_up);
  std::getline(lines, broke_down);
  const Json first = Json::parse(held_up);
  EXPECT_EQ(first["seed"], 3);
  EXPECT_EQ(first["steps"], 9);
  EXPECT_FALSE(first.contains("fault"));
  EXPECT_FALSE(first.contains("repeat"));
  const Json second = Json::parse(broke_down);
  EXPECT_EQ(second["seed"], 4);
  // Signal 6 is SIGABRT, raised by the abort above.
  EXPECT_EQ(second["fault"], "the game ended on signal 6");
  EXPECT_EQ(second["step"], 17);
  EXPECT_EQ(second["action"], "tap PanelPause/ButtonQuit at 240,400");
  // The command names the seed that failed and not the first seed of the series, so it needs no
  // count of runs.
  EXPECT_EQ(second["repeat"], "orbly-playtest monkey --seed 4 --minutes 2");
}

// The short run of every build: the whole game from varied progress, from its boot scene on.
TEST(MonkeyCommandTest, AFewMinutesOfTheWholeGameHoldUp) {
  ChildProcess monkey({ORBLY_PLAYTEST, "monkey", "--seed", "1", "--minutes", "3", "--runs", "4"});
  ASSERT_EQ(monkey.Wait(), 0) << monkey.Output();
  std::istringstream lines(monkey.Output());
  int runs = 0;
  int in_a_level = 0;
  for (std::string line; std::getline(lines, line); ++runs) {
    const Json run = Json::parse(line, nullptr, false);
    // A line that could not be parsed is no object either, so this stops the test before the
    // lookups below.
    ASSERT_TRUE(run.is_object()) << line;
    EXPECT_GE(run["game_seconds"].get<double>(), 180) << line;
    // Adds 1 for a run that spent time in the level scene and 0 for any other.
    in_a_level += run["scene_seconds"].contains("MainPlayScene");
  }
  EXPECT_EQ(runs, 4);
  // It really moves between the scenes, down to the levels.
  EXPECT_GE(in_a_level, 2);
}

}  // namespace
}  // namespace orbly
