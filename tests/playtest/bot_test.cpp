/*
 * Lets a Bot play whole levels, then checks its foresight shot by shot. The level tests run each
 * board from the same launch seed in the human style and again with bad aim, so a board that wins
 * itself shows up. The later tests mostly read the level with LookAtLevel, let TraceShot or
 * BestAim predict a landing, and compare it with the real board or with a value worked out by
 * hand. A Sight is taken once the bubble is loaded, and another after the shot lands to see the
 * result.
 */
#include "model/game_data_manager.h"
#include "play/shooter_queue.h"
#include "playtest/aim_plan.h"
#include "playtest/level_run.h"
#include "support/play_test.h"

namespace orbly {
namespace {

// Colours lie mostly in pairs, so one matching bubble is often enough to make a group of three.
constexpr const char* kClusters =
    "1 1 2 2 3 3 4 4 1 1 2\n"
    " 1 2 2 3 3 4 4 1 1 2\n"
    "3 3 4 4 1 1 2 2 3 3 4\n"
    " 3 4 4 1 1 2 2 3 3 4\n"
    "2 2 3 3 4 4 1 1 2 2 3\n"
    " 2 3 3 4 4 1 1 2 2 3";

class BotTest : public PlayTest {
 protected:
  // The Bot gets the same last argument, 5, in each run, so runs on one level differ by launch
  // seed and style alone. Callers launch the game first.
  RunResult Play(const TestLevel& level, BotStyle style) {
    Open(level);
    Bot bot(game(), style, 5);
    return PlayToEnd(game(), bot);
  }
};

TEST_F(BotTest, WinsEachKindOfLevelByTouchesAloneAndLosesItWhenItAimsBadly) {
  const std::pair<const char*, TestLevel> levels[] = {
      {"timed", {.type = GameType::kTimed, .target = 90, .grid = kClusters}},
      {"top-clearing", {.type = GameType::kTopClearing, .shots = 24, .target = 11, .grid = kClusters}},
      {"pressure", {.type = GameType::kPressure, .grid = kClusters}},
  };
  for (const auto& [name, level] : levels) {
    SCOPED_TRACE(name);
    Launch({.seed = 11});
    GameDataManager& data = *GameDataManager::Instance();
    // Read after the launch and before the first shot, so the later comparison covers what the bot
    // spent on this level.
    const int coins = data.getCoinCountNumber();
    const int boosters = data.getNumCleanBull() + data.getNumClourBull();
    const RunResult won = Play(level, BotStyle::Human());
    EXPECT_TRUE(won.won);
    EXPECT_FALSE(won.stuck);
    EXPECT_EQ(won.mode, level.type);
    EXPECT_GE(won.stars, 1) << "the win panel's stars are counted";
    EXPECT_EQ(data.getCoinCountNumber(), coins) << "nothing was bought";
    EXPECT_EQ(data.getNumCleanBull() + data.getNumClourBull(), boosters) << "no booster was used";

    // The same seed again, so style is what sets the two results apart.
    Launch({.seed = 11});
    const RunResult lost = Play(level, {.bad_aim = true});
    EXPECT_FALSE(lost.won);
    EXPECT_FALSE(lost.stuck) << "the offer to go on was declined and the lose panel reached";
  }
}

// Rings of colours round the piece at the centre of a round board.
constexpr const char* kRoundBoard =
    "- - - 2 3 1 3 2 - - -\n"
    " - - 4 1 3 3 1 4 - -\n"
    "- - 3 4 2 2 2 4 3 - -\n"
    " - 2 3 4 1 1 4 3 2 -\n"
    "- 1 2 3 1 {} 1 3 2 1 -\n"
    " - 2 3 4 1 1 4 3 2 -\n"
    "- - 3 4 2 2 2 4 3 - -\n"
    " - - 4 1 3 3 1 4 - -\n"
    "- - - 2 3 1 3 2 - - -\n";

// The board text must hold the {} mark: if it were missing, find would give npos and replace would
// throw. The two characters of the mark give way to the whole code.
std::string RoundBoard(int centre) {
  std::string grid = kRoundBoard;
  grid.replace(grid.find("{}"), 2, std::to_string(centre));
  return grid;
}

// Two friends held by the bubbles round them.
constexpr const char* kFriends =
    "3 3 4 4 1 1 1 4 4 3 3\n"
    " 3 51 4 2 2 2 2 4 51 3\n"
    "1 1 2 2 3 3 3 2 2 1 1\n";

// Two monsters, each in the notch of two solid bubbles.
constexpr const char* kMonstersOnLedges =
    "2 2 3 3 1 1 1 3 3 2 2\n"
    " 2 54 3 4 4 4 4 3 54 2\n"
    "4 101 101 4 2 2 2 4 102 102 1\n"
    " 1 1 3 3 1 1 3 3 1 1\n";

// A big monster on a solid ledge at the foot of the board.
std::string BigMonsterOnALedge(int monster) {
  // The monster goes into (3, 4), which rests on both 103 cells of the row below, (4, 4) and (4,
  // 5).
  return "1 1 2 2 3 3 3 2 2 1 1\n"
         " 1 2 2 3 3 3 3 2 2 1\n"
         "2 2 3 3 4 4 4 3 3 2 2\n"
         " 2 3 4 4 " +
         std::to_string(monster) +
         " 4 4 4 3 2\n"
         "1 1 2 2 103 103 2 2 1 1 1\n";
}

TEST_F(BotTest, WinsTheOtherKindsOfLevelAndBothSubBoards) {
  const std::pair<const char*, TestLevel> levels[] = {
      {"rescue", {.type = GameType::kRescue, .shots = 20, .target = 2, .grid = kFriends}},
      {"rotating monster",
       {.type = GameType::kRotatingMonster, .shots = 15, .target = 1, .grid = RoundBoard(53)}},
      {"monster drop", {.type = GameType::kMonsterDrop, .shots = 20, .target = 2, .grid = kMonstersOnLedges}},
      {"energy core", {.type = GameType::kEnergyCore, .shots = 15, .target = 1, .grid = RoundBoard(50)}},
      {"tiger drop",
       {.type = GameType::kTigerDrop, .shots = 12, .target = 1, .grid = BigMonsterOnALedge(59)}},
      {"dragon drop",
       {.type = GameType::kDragonDrop, .shots = 12, .target = 1, .grid = BigMonsterOnALedge(60)}},
      {"rotating wheels",
       {.type = GameType::kTopClearing,
        .shots = 20,
        .target = 11,
        .grid = "1 1 2 2 3 3 4 4 1 1 2\n 1 2 2 3 3 4 4 1 1 2\n\n\n\n\n\n\n- - - - - 80\n",
        .variant = BoardVariant::kRotating,
        .sub_grid = "\n\n- - - 1 2 3 4 - - - -\n - - 2 3 4 1 2 - - -\n- - 1 3 4 15 1 2 3 - -\n"
                    " - - 1 2 3 4 3 - - -\n- - - 4 1 2 3 - - - -\n"}},
      {"hanging box",
       {.type = GameType::kRescue,
        .shots = 20,
        .target = 1,
        .grid = "1 1 2 82 3 3 4 84 1 1 2\n 1 2 2 3 - 4 4 1 1 2\n- - - - - 80 - - - - -\n",
        .variant = BoardVariant::kHangingBox,
        .sub_grid = "- - - 1 2 3 4 1 - - -\n - - 2 3 51 1 2 - - -\n- - - 3 4 2 1 2 - - -\n"}},
  };
  // Small boards: a random player wins one now and then, so the bad aim has to lose most of the seeds.
  constexpr std::uint64_t kSeeds[] = {11, 12, 13};
  for (const auto& [name, level] : levels) {
    SCOPED_TRACE(name);
    int bad_wins = 0;
    for (const std::uint64_t seed : kSeeds) {
      SCOPED_TRACE(seed);
      Launch({.seed = seed});
      const RunResult won = Play(level, BotStyle::Human());
      EXPECT_TRUE(won.won);
      EXPECT_FALSE(won.stuck);
      EXPECT_EQ(won.mode, level.type);
      EXPECT_EQ(won.variant, level.variant);

      Launch({.seed = seed});
      const RunResult lost = Play(level, {.bad_aim = true});
      EXPECT_FALSE(lost.stuck);
      // A win adds 1, so the check below allows one lucky win in three seeds for each level.
      bad_wins += lost.won;
    }
    EXPECT_LE(bad_wins, 1) << "of " << std::size(kSeeds);
  }
}

TEST_F(BotTest, ForeseesWhereAShotLandsOffTheWalls) {
  Start({.grid = "1 1 1 1 1 1 1 1 1 1 1\n"
                 " 2 2 - - - - - - 3 3\n"
                 "2 - - - - - - - - - 3\n"});
  Bot bot(game(), {}, 1);
  // None of these colours is on the board at first, so a landed shot finds no group to pop and can
  // be looked up by its colour. Color4 and Color5 come round twice, which is still one short of a
  // group of three.
  const std::pair<float, BubbleKind> shots[] = {{20.f, BubbleKind::Color4},  {38.f, BubbleKind::Color5},
                                                {75.f, BubbleKind::Color6},  {90.f, BubbleKind::Color7},
                                                {105.f, BubbleKind::Color8}, {152.f, BubbleKind::Color4},
                                                {163.f, BubbleKind::Color5}};
  for (const auto& [degrees, color] : shots) {
    SCOPED_TRACE(degrees);
    LoadColor(color);
    // Taken after the bubble is loaded and anew for each angle, because the shots before it stay
    // on the board as obstacles.
    const Sight sight = LookAtLevel();
    const auto landing = TraceShot(sight, degrees);
    ASSERT_TRUE(landing);
    // 20, 38, 152 and 163 degrees are flat enough to meet a wall first; 75, 90 and 105 go straight
    // up to the bubbles.
    EXPECT_EQ(landing->bounces > 0, degrees < 45 || degrees > 135);
    bot.Shoot(degrees);
    WaitForTurn();
    const Sight after = LookAtLevel();
    EXPECT_TRUE(std::any_of(after.board.begin(), after.board.end(),
                            [&, color = color](const SeenBubble& bubble) {
                              // It still quivers from the landing.
                              return bubble.kind == color &&
                                     glm::distance(bubble.position, landing->position) < G::radius / 4;
                            }))
        << "foreseen at " << landing->position.x << ", " << landing->position.y;
  }
}

TEST_F(BotTest, ForeseesWhereAnEnergyTrackThrowsTheShot) {
  // A track at the foot of a pillar on the left wall, under an open roof.
  Start({.grid = "1 1 1 1 1 1 1 1 1 1 1\n"
                 " 2 - - - - - - - - -\n"
                 "2 - - - - - - - - - -\n"
                 " 2 - - - - - - - - -\n"
                 "2 - - - - - - - - - -\n"
                 " 73 - - - - - - - - -\n"
                 "74 - - - - - - - - - -\n"
                 " 75 - - - - - - - - -\n"});
  Bot bot(game(), {}, 1);
  LoadColor(BubbleKind::Color3);
  const Sight sight = LookAtLevel();
  const auto mouth = std::ranges::find(sight.board, BubbleKind::LeftTrackEnd, &SeenBubble::kind);
  const auto top = std::ranges::find(sight.board, BubbleKind::LeftTrackStart, &SeenBubble::kind);
  ASSERT_NE(mouth, sight.board.end());
  ASSERT_NE(top, sight.board.end());
  // The shot is aimed at the centre of the track's end piece: atan2 turns the offset from the
  // launch point into the angle that TraceShot and Shoot both take, in degrees.
  const Vec2 to_mouth = mouth->position - sight.launch_point;
  const float degrees = Degrees(std::atan2(to_mouth.y, to_mouth.x));
  const auto landing = TraceShot(sight, degrees);
  ASSERT_TRUE(landing);
  EXPECT_GT(landing->position.y, top->position.y) << "thrown up, out of the track's upper end";
  // More than a bubble's width clear of the track, so a shot that merely sticks to the track's
  // side does not pass.
  EXPECT_GT(landing->position.x, top->position.x + 2 * G::radius) << "away from its wall";
  bot.Shoot(degrees);
  WaitForTurn();
  const Sight after = LookAtLevel();
  EXPECT_TRUE(std::ranges::any_of(after.board,
                                  [&](const SeenBubble& bubble) {
                                    return bubble.kind == BubbleKind::Color3 &&
                                           glm::distance(bubble.position, landing->position) < G::radius / 4;
                                  }))
      << "foreseen at " << landing->position.x << ", " << landing->position.y;
}

TEST_F(BotTest, PrefersTheShotThatDropsMost) {
  // Three reds hold up the blues below them; a red shot beside them drops everything.
  Start({.grid = "- - - - 1 1 - - - - -\n"
                 " - - - 2 2 2 - - - -\n"
                 "- - - 2 2 2 2 - - - -\n"
                 " - - - - - - 3 - - -\n"});
  LoadColor(BubbleKind::Color1);
  const Sight sight = LookAtLevel();
  const auto landing = TraceShot(sight, BestAim(sight, BubbleKind::Color1, 1).degrees);
  ASSERT_TRUE(landing);
  // The shot and the two ones pop, which gives 3. The seven twos and the single 3 under them lose
  // their hold, and each of these 8 counts 1.5, so the value is 3 + 12 = 15.
  EXPECT_EQ(ValueOf(sight, *landing, BubbleKind::Color1), 3 + 1.5f * 8);
}

TEST_F(BotTest, SwapsWhenTheNextBubbleMakesTheBetterShot) {
  Start({.grid = "1 1 - - - - - - - 2 2"});
  GameDataManager& data = *GameDataManager::Instance();
  const int swaps = data.getExchangeNumber();
  LoadColor(BubbleKind::Color3);
  // Noted before the bot moves, since the swap changes the queue. The shooter's Color3 matches
  // nothing here, while either colour of the board can complete a pair.
  const BubbleKind next = level().queue().next()->type;
  ASSERT_TRUE(next == BubbleKind::Color1 || next == BubbleKind::Color2) << "a colour of the board";
  Bot bot(game(), {}, 1);
  ASSERT_TRUE(bot.TakeTurn());
  WaitForTurn();
  EXPECT_EQ(data.getExchangeNumber(), swaps + 1);
  // The pair of ones starts at column 0 and the pair of twos at column 9, so one cell of the
  // matching pair is looked at.
  EXPECT_EQ(KindAt(next == BubbleKind::Color1 ? Index{0, 0} : Index{0, 9}), BubbleKind::None)
      << "the swapped-in colour popped its pair";
}

}  // namespace
}  // namespace orbly
