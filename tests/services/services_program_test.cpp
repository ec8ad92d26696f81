/*
 * Runs the services program as a child of a process that stands in for the game. The tests read
 * its port or its error from its output, talk to it over HTTP and see it end when that process
 * does.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>

#include "online_test.h"
#include "support/child_process.h"

namespace orbly {
namespace {

using testing::HasSubstr;

class ServicesProgramTest : public OnlineTest {
 protected:
  /// Starts the program as ./play does, from a shell that then becomes another program.
  ChildProcess& StartBesideGame(const std::string& settings) {
    std::ofstream(folder / "settings.json") << settings;
    // "play" becomes the shell's $0, so "$@" begins at the program. The shell starts it in the
    // background and then turns into sleep under the same process id, which leaves the program
    // with a living parent that Stop can end.
    return stand_in_game.emplace(std::vector<std::string>{
        "bash", "-c", R"("$@" & exec sleep 60)", "play", ORBLY_SERVICES, "--beside-game", "--data-dir",
        "elsewhere", "--settings", folder / "settings.json", "--records-dir", folder / "records"});
  }

  std::optional<ChildProcess> stand_in_game;
};

TEST_F(ServicesProgramTest, ServesWhatIsLocalAndEndsWithTheGame) {
  ChildProcess& parent = StartBesideGame(R"({"house_ads.port": 0, "cloud.host": "save.example"})");
  ASSERT_TRUE(Await([&] { return parent.Output().ends_with('\n'); }));
  int port = 0;
  ASSERT_EQ(std::sscanf(parent.Output().c_str(), "House ads on port %d", &port), 1) << parent.Output();
  EXPECT_THAT(parent.Output(), HasSubstr("cloud save elsewhere"));
  httplib::Client client("127.0.0.1", port);
  EXPECT_EQ(client.Get("/pictures/pond_icon.png")->status, 200);
  EXPECT_EQ(client.Get("/pictures/../art/ads.sprites")->status, 404);

  // This ends only the sleeping parent. The program has to notice that by itself, so the test asks
  // until a request gets no reply.
  parent.Stop();
  EXPECT_TRUE(Await([&] { return !client.Get("/api/ad/banner"); }));
}

TEST_F(ServicesProgramTest, SaysSoWhenItsPortIsTaken) {
  // This server holds its port until the test ends.
  const ScriptedServer other;
  ChildProcess& parent = StartBesideGame(fmt::format(R"({{"house_ads.port": {}}})", other.port()));
  ASSERT_TRUE(Await([&] { return parent.Output().ends_with('\n'); }));
  EXPECT_THAT(parent.Output(), HasSubstr("cannot listen on port"));
}

}  // namespace
}  // namespace orbly
