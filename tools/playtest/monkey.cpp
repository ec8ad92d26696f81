#include "playtest/monkey.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include <unistd.h>

#include "content/ads/ads.h"
#include "content/content.h"
#include "model/chapters.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "playtest/bot.h"
#include "playtest/sight.h"

namespace orbly {
namespace {

// The modes that the stand-ins of the advertising networks run in.
constexpr std::array<const char*, 3> kAdsModes{"fill", "no_fill", "fail_to_show"};

GameDataManager& Player() {
  return *GameDataManager::Instance();
}

// A highest level won that lands often on the places where the game changes: a new player, the first
// levels with their tutorials, the ends of the chapters, the last level.
int DrawHighestLevel(Random& random) {
  switch (random.Below(5)) {
    case 0:
      return random.Between(0, 25);
    case 1: {
      const Chapter& chapter = random.Pick(kChapters);
      return std::clamp(chapter.last_level + random.Between(-2, 1), 1, G::GameMaxLevel);
    }
    case 2:
      return G::GameMaxLevel - random.Below(3);
    default:
      return random.Between(1, G::GameMaxLevel);
  }
}

// Saved progress of all kinds: levels won with their stars, coins, hearts, boosters and the cats placed in
// the room. Written through the game's own store, as play would have left it.
int MakeProgress(Random& random) {
  GameDataManager& player = Player();
  const int highest = DrawHighestLevel(random);
  for (int level = 1; level <= highest; ++level) player.setLevelStar(level, random.Between(1, 3));
  player.setLevelNumber(highest);
  player.setCoinCountNumber(random.Below(4) == 0 ? 0 : random.Between(1, 5000));
  player.setHeartNumber(random.Between(0, G::kMaxHearts));
  player.setClourBall(random.Between(0, 6));
  player.setCleanBall(random.Between(0, 6));
  constexpr int kMostCatsPlaced = 10;
  int placed = 0;
  for (std::size_t cat = 0; cat < GameDataManager::GetCatLevel.size(); ++cat) {
    if (GameDataManager::GetCatLevel[cat] > std::max(highest, 1) || placed == kMostCatsPlaced) break;
    const bool place = random.Below(3) == 0;
    player.SetCatSelectState(static_cast<int>(cat), place);
    placed += place;
  }
  return highest;
}

// What the player owns and has earned, which play never takes below zero or back.
struct Holdings {
  int coins = 0;
  int colour_boosters = 0;
  int clean_boosters = 0;
  int hearts = 0;
  int highest_level = 0;
  std::array<int, G::GameMaxLevel + 1> stars{};

  static Holdings Now() {
    const GameDataManager& player = Player();
    Holdings now{.coins = player.getCoinCountNumber(),
                 .colour_boosters = player.getNumClourBull(),
                 .clean_boosters = player.getNumCleanBull(),
                 .hearts = player.getHeartNumber(),
                 .highest_level = player.getLevelNumber()};
    for (int level = 1; level <= G::GameMaxLevel; ++level) {
      now.stars[static_cast<std::size_t>(level)] = player.getLevelStar(level);
    }
    return now;
  }

  /// What is wrong with these, having been `before`; empty when nothing is.
  std::string FaultSince(const Holdings& before) const {
    if (coins < 0) return fmt::format("the coins are {}", coins);
    if (colour_boosters < 0) return fmt::format("the colour boosters are {}", colour_boosters);
    if (clean_boosters < 0) return fmt::format("the clean boosters are {}", clean_boosters);
    if (hearts < 0 || hearts > G::kMaxHearts) {
      return fmt::format("the hearts are {}, outside 0 to {}", hearts, G::kMaxHearts);
    }
    if (highest_level < before.highest_level) {
      return fmt::format("the highest level won went down from {} to {}", before.highest_level,
                         highest_level);
    }
    for (std::size_t level = 1; level < stars.size(); ++level) {
      if (stars[level] < before.stars[level]) {
        return fmt::format("the stars of level {} went down from {} to {}", level, before.stars[level],
                           stars[level]);
      }
    }
    return {};
  }
};

// What a player can tell apart on the screen: the scene, what can be pressed, the panel that is
// up and whether a shot can be taken. When none of it changes for a long while, nothing reacts.
std::string ScreenState(const std::vector<Reachable>& targets) {
  std::vector<std::string> names;
  for (const Reachable& target : targets) names.push_back(target.name);
  std::sort(names.begin(), names.end());
  std::string state =
      ActiveSceneName() + "|" + std::string(ShownLevelPanel()) + "|" + (IsPlayersTurn() ? "turn" : "wait");
  for (const std::string& name : names) state += "|" + name;
  return state;
}

class Monkey {
 public:
  /// `say` hears what each step is about to do, before it is done.
  Monkey(GameDriver& game, std::uint64_t seed, std::function<void(const std::string&)> say)
      : game_(game), random_(seed), bot_(game, {}, seed), say_(std::move(say)) {}

  /// Takes one step, at random.
  void Step() {
    last_target_.clear();
    const Vec2 screen = game_.display().Size();
    const std::vector<Reachable> targets = ReachableTargets(screen);
    // In a level, mostly play it; elsewhere, and otherwise, mostly press what reacts.
    if (IsPlayersTurn() && random_.Below(10) < 6) return Shoot();
    const int roll = random_.Below(100);
    if (roll < 45 && !targets.empty()) {
      const Reachable& target = PickTarget(targets);
      say_(fmt::format("tap {} at {:.0f},{:.0f}", target.name, target.point.x, target.point.y));
      last_target_ = target.name;
      return game_.Tap(target.point);
    }
    if (roll < 60) {
      const Vec2 point = RandomPoint(screen);
      say_(fmt::format("tap at {:.0f},{:.0f}", point.x, point.y));
      return game_.Tap(point);
    }
    if (roll < 70) {
      const Vec2 from = RandomPoint(screen);
      const Vec2 to = RandomPoint(screen);
      say_(fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
      return game_.Swipe(from, to, random_.Between(2, 20));
    }
    if (roll < 76) {
      say_("back key");
      return game_.PressBack();
    }
    if (roll < 81) return PauseAWhile();
    if (roll < 85) {
      constexpr double kDay = 24 * 3600;
      const double jump = random_.Uniform(-2, 3) * kDay;
      say_(fmt::format("clock moved by {:.0f} s", jump));
      game_.os().JumpClock(jump);
      return game_.Step();
    }
    const float wait = random_.Uniform(0.1f, 4);
    say_(fmt::format("wait {:.1f} s", wait));
    game_.Advance(wait);
  }

  /// The application has quit: the last thing tapped, if anything, is what quits it.
  void NoteQuit() {
    if (!last_target_.empty()) quitters_.insert(last_target_);
  }

 private:
  // Any of them, but seldom one that is known to quit the application, as players seldom leave.
  const Reachable& PickTarget(const std::vector<Reachable>& targets) {
    constexpr int kTriesAtStaying = 8;
    const Reachable* target = &random_.Pick(targets);
    for (int tries = 1; tries < kTriesAtStaying && quitters_.contains(target->name); ++tries) {
      target = &random_.Pick(targets);
    }
    return *target;
  }

  Vec2 RandomPoint(Vec2 screen) { return {random_.Uniform(0, screen.x), random_.Uniform(0, screen.y)}; }

  // Aims as a player does, or now and then anywhere at all.
  void Shoot() {
    if (random_.Below(4) == 0) {
      const float degrees = random_.Uniform(0, 180);
      say_(fmt::format("shoot at {:.1f} degrees", degrees));
      return bot_.Shoot(degrees);
    }
    say_("aimed shot");
    bot_.TakeTurn();
  }

  // The application goes to the background and comes back, with time passing meanwhile on the clock alone.
  void PauseAWhile() {
    const double away = random_.Below(2) ? random_.Uniform(1, 60) : random_.Uniform(60, 4 * 3600);
    say_(fmt::format("paused for {:.0f} s", away));
    game_.engine().NotifyPause(true);
    game_.os().JumpClock(away);
    game_.engine().NotifyPause(false);
    game_.Step();
  }

  GameDriver& game_;
  Random random_;
  Bot bot_;
  std::function<void(const std::string&)> say_;
  std::string last_target_;
  std::set<std::string> quitters_;
};

// Starts the application as a player does.
void Start(GameDriver& game) {
  ProvideStandIns(game.engine());
  game.Open(kBootScene);
}

class DataFolder {
 public:
  explicit DataFolder(std::uint64_t seed)
      : path_(std::filesystem::temp_directory_path() / fmt::format("orbly-monkey-{}-{}", seed, getpid())) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace

MonkeyResult PlayMonkey(const MonkeyRun& run, MonkeyTrace* trace) {
  Random random(run.seed);
  const char* google_mode = random.Pick(kAdsModes);
  const char* video_mode = random.Pick(kAdsModes);
  const DataFolder folder(run.seed);
  GameDriver game({.seed = run.seed,
                   .data_folder = folder.path(),
                   .settings = fmt::format(R"({{"ads": {{"google_mode": "{}", "video_mode": "{}"}}}})",
                                           google_mode, video_mode)});
  const int start_level = MakeProgress(random);
  game.Restart();
  MonkeyResult result =
      Unleash(game, {.seed = random.Next(), .seconds = run.minutes * 60, .start = Start}, trace);
  result.ads_mode = fmt::format("{}/{}", google_mode, video_mode);
  result.start_level = start_level;
  return result;
}

MonkeyResult Unleash(GameDriver& game, const MonkeyLeash& leash, MonkeyTrace* trace) {
  MonkeyResult result;
  Monkey monkey(game, leash.seed, [&](const std::string& action) {
    result.action = action;
    if (trace) std::snprintf(trace->action, sizeof trace->action, "%s", action.c_str());
  });
  leash.start(game);
  Holdings held = Holdings::Now();
  std::string state;
  double last_change = 0;
  while (result.game_seconds < leash.seconds) {
    ++result.step;
    if (trace) {
      trace->step = result.step;
      trace->game_seconds = result.game_seconds;
    }
    const double before = Time::Now();
    monkey.Step();
    const double took = Time::Now() - before;
    result.game_seconds += took;
    result.scene_seconds[ActiveSceneName()] += took;
    if (game.engine().quit_requested()) {
      ++result.restarts;
      monkey.NoteQuit();
      game.Restart();
      leash.start(game);
    }

    const Holdings now = Holdings::Now();
    result.fault = now.FaultSince(held);
    if (!result.fault.empty()) break;
    held = now;

    const std::vector<Reachable> targets = ReachableTargets(game.display().Size());
    if (std::string seen = ScreenState(targets); seen != state) {
      state = std::move(seen);
      last_change = result.game_seconds;
    } else if (result.game_seconds - last_change > kNoWayOnSeconds) {
      result.fault = fmt::format("no way on: nothing changed for {:.0f} s in {}, with {} things to press",
                                 kNoWayOnSeconds, ActiveSceneName(), targets.size());
      break;
    }
  }
  result.steps = result.step;
  result.end_level = held.highest_level;
  if (result.fault.empty()) {
    result.step = 0;
    result.action.clear();
  }
  return result;
}

}  // namespace orbly
