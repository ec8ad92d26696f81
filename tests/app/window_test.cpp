/*
 * Tests the window, the main loop and the built game against a virtual X server, with clicks and
 * keys from xdotool and colours read back from the server's screen file. Desktop starts the server
 * and sets the environment, so it must exist before a Window or a game process does. WindowTest
 * pumps events, frames and drawing until a condition holds, while Marker makes input visible. The
 * Program tests judge a child process by its screen, output and exit code.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/input/input.h"
#include "platform/os/desktop_os.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"
#include "platform/window/main_loop.h"
#include "support/child_process.h"

namespace orbly {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::uint32_t kRed = 0xff0000, kBlue = 0x0000ff, kBlack = 0;
constexpr glm::ivec2 kDesktop(1280, 720);

bool Eventually(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

/// An X server of the test's own, whose screen is a file.
class Desktop {
 public:
  Desktop() {
    EXPECT_TRUE(Eventually([&] { return !DisplayNumber().empty(); })) << server_.Output();
    // SDL and the child processes read these variables, so they are set before either starts. With
    // the two video variables gone, SDL is left to find the X server through DISPLAY.
    setenv("DISPLAY", (":" + DisplayNumber()).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

  /// 0xRRGGBB at a point counted from the top left. The pixels are the end of the file.
  std::uint32_t ColorAt(int x, int y) const {
    std::ifstream screen(folder_ / "Xvfb_screen0", std::ios::binary);
    // Four bytes a pixel, counted back from the end: (0, 0) lies 4 * 1280 * 720 bytes before it,
    // and (1279, 719) is the last 4. A failed read leaves the colour 0, which equals kBlack.
    screen.seekg(-4 * ((kDesktop.y - y) * kDesktop.x - x), std::ios::end);
    std::uint32_t color = 0;
    screen.read(reinterpret_cast<char*>(&color), sizeof color);
    return color & 0xffffff;
  }

 private:
  /// The server complains of each display that is taken before it prints the number of its own.
  std::string DisplayNumber() const {
    std::istringstream output(server_.Output());
    // A last line without its newline sets eof and is passed over, so a number that is only half
    // written, 1 of 12, is not taken for the display.
    for (std::string line; std::getline(output, line) && !output.eof();) {
      if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
    }
    return {};
  }

  TempFolder folder_;
  // The server picks a free display and prints its number on descriptor 1. Without -noreset it
  // would start afresh when its last client leaves, and a drawn cursor could cover the pixels
  // under test.
  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", folder_.path(),
                        "-screen", "0", fmt::format("{}x{}x24", kDesktop.x, kDesktop.y)}};
};

/// Jumps to where the pointer is pressed, quits on the back key and notes every pause.
struct Marker final : Component {
  void OnUpdate() override {
    const Input& input = Input::Get();
    if (input.PointerPressed()) object().SetPosition(Camera::Main()->ScreenToWorld(input.PointerPosition()));
    if (input.BackPressed()) Engine::Get().Quit();
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

  std::vector<bool> pauses;
};

class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    NewObject("Camera").Add<Camera>().background = Rgb(kBlue);
    marker.object().Add<SpriteRenderer>(Sprite::FromImage(Image(32, 32, {255, 0, 0, 255})));
  }

  bool RunUntil(const std::function<bool()>& done) {
    return Eventually([&] {
      // Events come before the frame, so that a click reaches OnUpdate in the same pass and its
      // result is drawn before done() looks.
      window.DeliverEvents();
      engine.Frame(0.01f);
      engine.Draw();
      return done();
    });
  }
  bool RunUntilRedAt(int x, int y) {
    return RunUntil([&] { return desktop.ColorAt(x, y) == kRed; });
  }
  static void Xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    EXPECT_EQ(ChildProcess(words).Wait(), 0);
  }

  // Members are built in this order: DISPLAY has to be set before the window opens, and the engine
  // is made from the four members above it.
  Desktop desktop;
  Window window{"Test window"};
  SilentAudioDevice audio;
  DesktopOs os;
  Settings settings;
  Engine engine{{window, audio, os, settings}};
  Marker& marker = NewObject("Marker").Add<Marker>();
};

TEST_F(WindowTest, ARealClickChangesTheFrameWhereItLandsAlsoBetweenBars) {
  EXPECT_LT(window.Size().y, kDesktop.y);
  ASSERT_TRUE(RunUntilRedAt(640, 360));
  EXPECT_EQ(desktop.ColorAt(700, 150), kBlue);
  Xdotool({"mousemove", "700", "150", "click", "1"});
  ASSERT_TRUE(RunUntilRedAt(700, 150));

  Xdotool({"search", "--name", "Test window", "windowmove", "0", "0", "windowsize", "1200", "600"});
  // A height of 600 allows a width of 600 * 3 / 4 = 450, which leaves bars of (1200 - 450) / 2 =
  // 375 at the sides. So x = 380 is still picture and 370 is bar.
  ASSERT_TRUE(RunUntil([&] { return window.Size() == Vec2(450, 600); }));
  Xdotool({"mousemove", "400", "500", "click", "1"});
  ASSERT_TRUE(RunUntilRedAt(400, 500));
  EXPECT_EQ(desktop.ColorAt(380, 500), kBlue);
  EXPECT_NE(desktop.ColorAt(370, 500), kBlue);
}

TEST_F(WindowTest, TheLoopKeepsToTheFrameRateAndEndsOnTheBackKey) {
  ASSERT_TRUE(RunUntilRedAt(640, 360));
  engine.target_frame_rate = 20;
  const std::uint64_t first_frame = Time::FrameNumber();
  // The key is what ends the loop, through Marker and Quit. The pointer is moved over the window
  // first, as no window manager runs here to give it the focus.
  marker.After(0.5f, [] { Xdotool({"mousemove", "640", "360", "key", "Escape"}); });
  const auto start = std::chrono::steady_clock::now();
  RunMainLoop(engine, window);
  // Only a lower bound, at 1000 / 20 = 50 ms a frame: a slow machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, (Time::FrameNumber() - first_frame) * 50ms);
}

// Minimising takes a window manager, so these events are put into the queue by hand.
TEST_F(WindowTest, MinimisingPausesOnceAndRestoringResumes) {
  for (const Uint8 change :
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    SDL_PushEvent(&event);
  }
  // One call empties the queue, and the second minimise must add no second true.
  window.DeliverEvents();
  EXPECT_THAT(marker.pauses, ElementsAre(true, false));
}

TEST(Letterbox, KeepsPhoneAndTabletShapesAndTrimsOthers) {
  EXPECT_EQ(Letterbox({1080, 2400}).size, glm::ivec2(1080, 2400));
  EXPECT_EQ(Letterbox({1536, 2048}).size, glm::ivec2(1536, 2048));
  // 300 to 1000 is too narrow, so the height is cut to 300 * 7 / 3 = 700, and half of the 300 left
  // over puts the corner at 150.
  EXPECT_EQ(Letterbox({300, 1000}).size, glm::ivec2(300, 700));
  EXPECT_EQ(Letterbox({300, 1000}).corner, glm::ivec2(0, 150));
}

TEST(DesktopOs, OpensNothingButWebLinks) {
  EXPECT_FALSE(DesktopOs().OpenUrl("file:///usr/bin/true"));
}

TEST(Program, StartsFromAnywhereKeepsItsDataInTheUsersFolderAndQuitsCleanly) {
  const Desktop desktop;
  const TempFolder home;
  ChildProcess game({"env", "--chdir=/", "XDG_DATA_HOME=" + home.path(), ORBLY_POP});
  EXPECT_TRUE(Eventually([&] { return desktop.ColorAt(640, 360) != kBlack; }));
  EXPECT_EQ(game.Stop(), 0) << game.Output();
  EXPECT_TRUE(std::filesystem::exists(home / "orbly-pop/prefs.sqlite"));
}

TEST(Program, SaysWhyItCannotStart) {
  const Desktop desktop;
  const TempFolder folder;
  std::ofstream(folder / "broken.json") << "{\"ads\": ";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{ORBLY_POP, "--settings", folder / "broken.json"}, "broken.json"},
      {{ORBLY_POP, "--settings", folder / "absent.json"}, "cannot read the settings file"},
      {{ORBLY_POP, "--fast"}, "--fast"},
      {{"env", "-u", "DISPLAY", "-u", "XDG_RUNTIME_DIR", ORBLY_POP}, "no display"},
      {{"env", "SDL_VIDEODRIVER=dummy", ORBLY_POP}, "OpenGL ES 3"},
  };
  for (auto [command, reason] : cases) {
    // The option goes last, so that behind env it still reaches the game. The loop copies each
    // case because the command is extended here.
    command.insert(command.end(), {"--data-dir", folder.path()});
    ChildProcess game(command);
    EXPECT_GT(game.Wait(), 0) << reason;
    EXPECT_THAT(game.Output(), HasSubstr(reason));
  }
}

}  // namespace
}  // namespace orbly
