/*
 * Tests saving progress to the online record and taking it back, from the sign-in button on a
 * small map down to the requests on the wire. OpenMap starts a game against a given port, SignIn
 * taps the button and waits for the reply, and Offered tells whether the map was asked to show the
 * recover panel. StartServices gives a working service that keeps records, while ScriptedServer
 * returns fixed replies and lists the requests it received. Local progress lives in
 * GameDataManager and Prefs, so a different data folder acts as a different device.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "content/ads/ads.h"
#include "content/ui/kit.h"
#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "online_test.h"
#include "platform/games/games_service.h"
#include "platform/scene/resources.h"
#include "platform/storage/prefs.h"
#include "services/push_user_data.h"
#include "services/user_save_controller.h"

namespace orbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The record's name is built from a G, the player's id, an @ sign, the game's id and the ending
// .user.
constexpr const char* kUserName = "Glocal-player@games.orbly.pop.user";

/// Like the real map, it opens no panel while the pointer is over the overlay.
struct Map final : Component, RecoverHost {
  void ShowRecoverPanel() override { offered = !Commondata.IsMouseOverUI(); }
  void DestroyAdsView() override {}

  bool offered = false;
};

// The values are pasted in as they are, so a caller supplies the quotes around a string and can
// also pass an array to get a field of the wrong type.
std::string Found(const std::string& level, const std::string& inventory, const std::string& stars) {
  return fmt::format(R"({{"data": [{{"id": 7, "current_level": {}, "inventory": {}, "level_score": {}}}]}})",
                     level, inventory, stars);
}

class CloudSaveTest : public OnlineTest {
 protected:
  // more_settings is added to the end of other settings, so it has to begin with a comma.
  void OpenMap(int port, const std::string& data_folder = {}, const std::string& more_settings = {}) {
    GoOnline(kDeadPort, port, data_folder, more_settings);
    ProvideStandIns(game().engine());
    Resources::Get().AddScene("Map", [] { AddSignInButton(BuildUiRoot().Add<Map>().object(), {0, 0}); });
    game().Open("Map");
  }

  void SignIn() {
    ASSERT_TRUE(game().TapNamed("ButtonSignIn"));
    Settle();
    game().PressBack();
    game().Advance(1);
  }

  // Carries on from the highest level won: calling it with {3, 3} and later with {2, 1} gives four
  // levels with 3, 3, 2 and 1 stars.
  static void WinLevels(const std::vector<int>& stars) {
    for (const int count : stars) {
      data().setLevelNumber(data().getLevelNumber() + 1);
      data().setLevelStar(data().getLevelNumber(), count);
    }
  }

  static GameDataManager& data() { return *GameDataManager::Instance(); }
  static UserSaveController& cloud() { return *UserSaveController::Instance(); }
  static bool Offered() { return FindComponent<Map>()->offered; }
};

TEST_F(CloudSaveTest, ProgressOfOneDeviceIsRestoredOnAnother) {
  OpenMap(StartServices().cloud->port(), folder / "first");
  WinLevels({3, 3});
  SignIn();
  // The service had no record yet, so signing in creates one from the local progress, "33" for two
  // levels with three stars, and there is nothing to offer.
  EXPECT_FALSE(Offered());
  EXPECT_EQ(services->store.Find(kUserName).value().record.level_score, "33");
  WinLevels({2, 1});
  data().setCoinCountNumber(250);
  data().setClourBall(3);
  data().setCleanBall(1);
  cloud().UpdateUserData();
  Settle();

  // The services are started again as well, so the record must have been kept or the second device
  // would be offered nothing.
  OpenMap(StartServices().cloud->port(), folder / "second");
  SignIn();
  ASSERT_TRUE(Offered());
  EXPECT_EQ(data().getLevelNumber(), 0);
  // Set to false first, so that finding it true below shows that recovering has set it.
  Commondata.button_is_first_loading = false;
  cloud().RecoverSet();
  game().Step();
  // A reloaded map has a new Map component whose offered flag starts as false; a flag that is
  // still true means the old map is standing.
  EXPECT_FALSE(Offered()) << "the map was not reloaded";
  EXPECT_TRUE(Commondata.button_is_first_loading);

  // Starting again from the same folder shows that the recovered values were stored and not just
  // held in memory.
  OpenMap(services->cloud->port(), folder / "second");
  EXPECT_THAT((std::array{data().getLevelNumber(), data().getCoinCountNumber(), data().getNumClourBull(),
                          data().getNumCleanBull()}),
              ElementsAre(4, 250, 3, 1));
  EXPECT_THAT((std::array{data().getLevelStar(1), data().getLevelStar(3), data().getLevelStar(4)}),
              ElementsAre(3, 2, 1));
  SignIn();
  EXPECT_FALSE(Offered()) << "the record is not ahead any more";
  EXPECT_FALSE(log.Contains(kAccessKey));
  EXPECT_FALSE(log.Contains(kPassword));
}

TEST_F(CloudSaveTest, UploadEscapesItsAddressesAndKeepsTheHigherLevel) {
  ScriptedServer server;
  // The id holds a slash and a question mark, and the player's id below an ampersand and a space.
  // Unescaped, they would change the path or split the query.
  server.Answer("/", {.body = R"({"data": [{"id": "../x?", "current_level": "40", "inventory": "1;1;1",
                                            "level_score": "3"}]})"});
  OpenMap(server.port(), {}, R"(, "games.player_id": "a&b c")");
  WinLevels({2});
  cloud().UpdateUserData();
  Settle();
  EXPECT_THAT(server.requests(), IsEmpty()) << "nothing is sent before signing in";

  SignIn();
  cloud().UpdateUserData();
  Settle();
  const std::string find = "GET /gdata/?key=TESTKEY1&name=Ga%26b%20c%40games.orbly.pop.user";
  // The first search comes from signing in and the second from the upload, which looks the record
  // up before writing it. The PUT keeps level 40, since just one level is won here, but sends the
  // local inventory and stars.
  EXPECT_THAT(
      server.requests(),
      ElementsAre(find, find,
                  R"(PUT /gdata/..%2Fx%3F/?key=TESTKEY1 {"name":"Ga&b c@games.orbly.pop.user",)"
                  R"("password":"pw123","email":"player@games.example","facebookID":"pw123","game":"",)"
                  R"("current_level":"40","inventory":"100;0;0","level_score":"2"})"));
}

TEST_F(CloudSaveTest, BadRepliesAreNeverOfferedAndChangeNothing) {
  // A reply with nothing wrong in it. Most cases below change one part of it, so a refusal can be
  // put down to that part: the status, a missing end, the size, or a single field.
  const std::string sound = Found("\"40\"", "\"5;5;5\"", "\"333\"");
  const std::vector<ScriptedServer::Reply> replies{
      {.status = 500, .body = sound},
      {.body = sound, .hang = true},
      {.body = sound + std::string(1 << 20, ' ')},
      {.body = ""},
      {.body = "<html>\xff"},
      {.body = std::string(60'000, '[')},
      {.body = R"({"data": "none"})"},
      {.body = R"({"data": [40]})"},
      {.body = R"({"data": [{"id": 7}]})"},
      {.body = Found("\"501\"", "\"5;5;5\"", "\"333\"")},
      {.body = Found("\"40x\"", "\"5;5;5\"", "\"333\"")},
      {.body = Found("\"40\"", "\"5;5\"", "\"333\"")},
      {.body = Found("\"40\"", "\"5;5;5;5\"", "\"333\"")},
      {.body = Found("\"40\"", "\"-5;5;5\"", "\"333\"")},
      {.body = Found("\"40\"", "\"2147483647;5;5\"", "\"333\"")},
      {.body = Found("\"40\"", "[5, 5, 5]", "\"333\"")},
      {.body = Found("\"40\"", "\"5;5;5\"", "\"334\"")},
      {.body = Found("\"40\"", "\"5;5;5\"", '"' + std::string(501, '3') + '"')},
  };
  for (const ScriptedServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.body.substr(0, 110));
    ScriptedServer server;
    server.Answer("/", reply);
    OpenMap(server.port());
    // Without a shorter timeout the hanging reply would keep SignIn waiting for the full default
    // time.
    if (reply.hang) http->timeout = std::chrono::milliseconds(300);
    WinLevels({1, 2});
    const Prefs::Values before = Prefs::Get().values();
    SignIn();
    EXPECT_FALSE(Offered());
    // Recovering is also called without an offer, as a rejected record must not be left behind for
    // it to apply.
    cloud().RecoverSet();
    EXPECT_EQ(Prefs::Get().values(), before);
    EXPECT_THAT(server.requests(), testing::Each(StartsWith("GET")))
        << "a record was created over a bad reply";
  }
}

TEST_F(CloudSaveTest, WithoutARecordOnTheServiceNothingIsUploaded) {
  StartServices();
  // One port has no server behind it and the other has one that refuses the key. Neither may be
  // taken for a player without a record, which would create one.
  for (const int port : {kDeadPort, services->cloud->port()}) {
    OpenMap(port, {}, R"(, "cloud.access_key": "WRONGKEY")");
    SignIn();
    EXPECT_FALSE(cloud().IsLogin);
  }
  EXPECT_FALSE(services->store.Find(kUserName));
}

TEST_F(CloudSaveTest, AHangingServerDoesNotHoldUpTheExit) {
  ScriptedServer server;
  server.Answer("/", {.hang = true});
  OpenMap(server.port());
  cloud().GetUserData();
  // The request has to be under way before the clock starts, or the game could close with nothing
  // pending and the test would prove nothing.
  ASSERT_TRUE(Await([&] { return !server.requests().empty(); }));
  const auto start = std::chrono::steady_clock::now();
  game().Advance(10);
  // Launching replaces the running game and so ends it while the request still hangs. Waiting for
  // the request to finish would take up to the whole timeout; a third of it is the limit.
  Launch({});
  EXPECT_LT(std::chrono::steady_clock::now() - start, HttpRequest().timeout / 3);
}

TEST_F(CloudSaveTest, TheServiceRefusesWhatItShould) {
  httplib::Client client("127.0.0.1", StartServices().cloud->port());
  const auto record = [](const std::string& name) { return UserProfile{.name = name}.ToJson(); };
  const char* json = "application/json";
  // The quote in the name has to be stored as plain text. The same name a second time meets the
  // existing record and gives a conflict, 409.
  EXPECT_EQ(client.Post("/gdata/?key=TESTKEY1", record("a' OR 1=1 --"), json)->status, 200);
  EXPECT_EQ(client.Post("/gdata/?key=TESTKEY1", record("a' OR 1=1 --"), json)->status, 409);
  EXPECT_EQ(client.Post("/gdata/?key=TESTKEY1", R"({"name": 5})", json)->status, 400);
  EXPECT_EQ(client.Post("/gdata/", record("b"), json)->status, 403);
  EXPECT_EQ(client.Put("/gdata/1/?key=OTHER", record("a' OR 1=1 --"), json)->status, 403);
  // Record 1 belongs to the first name, so the right key alone is not enough to write to it under
  // the name b.
  EXPECT_EQ(client.Put("/gdata/1/?key=TESTKEY1", record("b"), json)->status, 404)
      << "another player's record";
  // The empty list also shows that the refused POST and PUT for b left no record behind.
  EXPECT_EQ(client.Get("/gdata/?key=TESTKEY1&name=b")->body, R"({"data":[]})");
  // The port is already in use by the running service, so a second server on it has to fail
  // loudly.
  EXPECT_THROW(LoopbackServer(services->cloud->port(), [](httplib::Server&) {}), std::runtime_error);
}

TEST_F(CloudSaveTest, EachNewLevelIsPostedOnceAndRanked) {
  OpenMap(kDeadPort);
  const auto win = [this](int level) {
    Commondata.level_number = level;
    PushUserData::Instance()->Leaderboards();
    game().Step(2);
  };
  // This win comes before signing in and is not posted, then or later: the single success counted
  // below belongs to the first 120. The repeated 120 and the lower 12 add none.
  win(300);
  SignIn();
  for (const int level : {120, 120, 12}) win(level);
  EXPECT_EQ(log.Count("Push Level Success"), 1);

  ASSERT_TRUE(game().TapNamed("ButtonSignIn"));
  game().Advance(0.5f);
  std::vector<std::string> third_row;
  for (const SceneObject* cell : GameDriver::FindShown("LeaderboardPanel/Rank3")->children()) {
    // Cells without a label are skipped, so the row is compared by its texts alone.
    if (const Label* label = cell->Get<Label>()) third_row.push_back(label->text);
  }
  EXPECT_THAT(third_row, ElementsAre("3", "You", "120"));
  ASSERT_TRUE(game().TapNamed("LeaderboardPanel/ButtonClose"));
  game().Advance(1);
  EXPECT_FALSE(GameDriver::FindShown("LeaderboardPanel"));
}

TEST_F(CloudSaveTest, ARefusedScoreIsNotReportedAsASuccess) {
  struct RefusingService final : GamesService {
    void EnableDebugLog() override {}
    void Activate() override {}
    void SetDefaultLeaderboard(const std::string&) override {}
    bool IsSignedIn() const override { return true; }
    void SignIn(Completion) override {}
    std::string PlayerId() const override { return "someone"; }
    void ShowLeaderboard() override {}
    // The refusal is reported within the call itself, so the log can be read without stepping the
    // game.
    void ReportScore(std::int64_t, const std::string&, Completion on_done) override { on_done(false); }
  };
  game().engine().Provide<GamesService>(std::make_shared<RefusingService>());
  PushUserData::Instance()->Leaderboards();
  EXPECT_THAT(log.lines(), ElementsAre("Push Level Failed"));
}

TEST_F(CloudSaveTest, TheButtonRestsUnderAPanelAndAFailedSignInSendsNothing) {
  ScriptedServer server;
  // An empty player id makes the sign-in fail.
  OpenMap(server.port(), {}, R"(, "games.player_id": "")");
  Commondata.UI_panel_show = true;
  SignIn();
  // With a panel up the tap does not even start a sign-in, so there is no failure to log; the same
  // tap without the panel logs one.
  EXPECT_FALSE(log.Contains("Failed to sign in"));
  Commondata.UI_panel_show = false;
  SignIn();
  EXPECT_TRUE(log.Contains("Failed to sign in with Google Play Games."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace orbly
