/*
 * Checks that stored preferences outlive reopening, sudden death, damage and failed writes, and
 * that settings refuse malformed input. Persistence is judged through a second Prefs object on the
 * same path, so the answer comes from the file and not from memory. The killing test forks a
 * writer that reports over a pipe, then compares its reports with the store.
 */
#include "platform/storage/prefs.h"

#include "platform/base/assets.h"
#include "platform/base/settings.h"
#include "support/game_test.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace orbly {
namespace {

class PrefsTest : public testing::Test {
 protected:
  LogCapture log;
  TempFolder folder;
  const std::string path = folder / "prefs.sqlite";
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossRuns) {
  const std::string awkward_key = "x'); DROP TABLE prefs; --";
  {
    Prefs prefs(path);
    prefs.SetInt(awkward_key, -7);
    prefs.SetFloat("strength", 100);
    prefs.SetString("stamp", "12");
  }
  const Prefs prefs(path);
  EXPECT_EQ(prefs.GetInt(awkward_key), -7);
  EXPECT_EQ(prefs.GetFloat("strength"), 100);
  EXPECT_EQ(prefs.GetString("stamp"), "12");
  // Stored text is not read as a number: "stamp" holds the string "12", so GetInt gives the
  // fallback 5.
  EXPECT_EQ(prefs.GetInt("stamp", 5), 5);
  EXPECT_TRUE(log.lines().empty());
}

/// Counts up in two keys for ever, reporting each number once it is written.
[[noreturn]] void CountUntilKilled(const std::string& path, int report_pipe) {
  Prefs prefs(path);
  for (int number = prefs.GetInt("first") + 1;; ++number) {
    prefs.Transaction([&] {
      prefs.SetInt("first", number);
      prefs.SetInt("second", number);
    });
    // Sent after Transaction returns, so a number in the pipe stands for a finished write. _exit
    // skips the exit handlers copied from the parent.
    if (write(report_pipe, &number, sizeof number) < 0) _exit(1);
  }
}

TEST_F(PrefsTest, KillingTheProcessLosesNoCompletedWriteAndSplitsNoTransaction) {
  for (int round = 0; round < 30; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer == 0) CountUntilKilled(path, ends[1]);
    // With this end left open the draining loop below would wait for ever, since read sees the end
    // only when no writer remains.
    close(ends[1]);

    // The first rounds strike while the store is still being opened.
    int completed = 0;
    if (round >= 10) {
      ASSERT_GT(read(ends[0], &completed, sizeof completed), 0);
    }
    // The strike moves from 0 to 29 * 317 = 9193 microseconds, to fall at different points of a
    // write.
    usleep(round * 317);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (read(ends[0], &completed, sizeof completed) > 0) continue;
    close(ends[0]);

    const Prefs prefs(path);
    // A transaction may finish just before its report is sent, so the store can be ahead of the
    // pipe but not behind it.
    ASSERT_GE(prefs.GetInt("first"), completed);
    ASSERT_EQ(prefs.GetInt("first"), prefs.GetInt("second"));
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(PrefsTest, ADamagedStoreIsSetAsideUntouched) {
  Prefs(path).SetInt("coins", 1);
  std::string scrambled_page = *ReadFile(path);
  scrambled_page.replace(4096, 64, 64, '\x7f');
  const std::vector<std::string> damages = {scrambled_page, std::string(5000, 'x')};

  for (const std::string& damaged : damages) {
    std::ofstream(path, std::ios::binary) << damaged;
    Prefs prefs(path);
    EXPECT_FALSE(prefs.Has("coins"));
    prefs.SetInt("coins", 2);
  }
  EXPECT_EQ(ReadFile(path + ".damaged-1"), damages[0]);
  EXPECT_EQ(ReadFile(path + ".damaged-2"), damages[1]);
  EXPECT_EQ(log.Count("set aside"), 2);
  EXPECT_EQ(Prefs(path).GetInt("coins"), 2);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndGoesOutWithTheNext) {
  Prefs prefs(path);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A limit of one byte makes file growth fail. SIGXFSZ is ignored meanwhile, as its default
  // action would end the process.
  const rlimit full_disk{1, usual.rlim_max};
  const auto usual_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full_disk);
  const bool saved = prefs.Transaction([&] { prefs.SetInt("coins", 9); });
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usual_handler);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(log.Contains("Could not save"));
  EXPECT_EQ(prefs.GetInt("coins"), 9);
  // Writing another key also carries the 9 held in memory, which the fresh store below finds on
  // disk.
  prefs.SetInt("hearts", 4);
  EXPECT_EQ(Prefs(path).GetInt("coins"), 9);
}

TEST(SettingsTest, ReadsByDottedPathAndRefusesWhatIsNotAnObjectOfPlainValues) {
  const Settings settings = Settings::Parse(R"({"ads": {"fill": true, "ids": ["a"]}, "port": 80})");
  EXPECT_TRUE(settings.Flag("ads.fill"));
  EXPECT_EQ(settings.TextList("ads.ids").size(), 1u);
  EXPECT_EQ(settings.Text("port", "fallback"), "fallback");
  for (const char* bad : {"", "{", "[]", R"({"a": [1]})", R"({"a": 1e999})"}) {
    EXPECT_THROW(Settings::Parse(bad), std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace orbly
