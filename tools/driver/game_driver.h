#pragma once

#include "platform/audio/audio_device.h"
#include "platform/base/settings.h"
#include "platform/engine.h"
#include "platform/os/simulated_os.h"
#include "platform/render/offscreen_display.h"
#include "platform/scene/scene_object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orbly {

/// Runs the real game without a window, as fast as it will go, and plays it by touches. For tests and tools.
class GameDriver {
 public:
  struct Options {
    std::uint64_t seed = 1;
    Vec2 screen{kDesignWidth, kDesignHeight};
    std::string data_folder;  ///< Empty: nothing is kept.
    std::string settings = "{}";
    float frame_seconds = 1.f / 45;
  };

  /// The game's content is registered, and no scene is open yet.
  GameDriver() : GameDriver(Options{}) {}
  explicit GameDriver(Options options);
  ~GameDriver();

  Engine& engine() { return *engine_; }
  SimulatedOs& os() { return os_; }
  OffscreenDisplay& display() { return display_; }
  RecordingAudioDevice& audio() { return audio_; }

  /// Closes the application and starts it again on the same data folder and calendar, with no scene open.
  void Restart();
  /// Loads a scene and runs the frame that builds and starts it.
  void Open(std::string_view scene);

  /// Once set, every frame is also drawn, as a window would draw it, and this hears how many seconds of
  /// the machine's clock its logic and its drawing took.
  std::function<void(double logic_seconds, double draw_seconds)> frame_watcher;

  void Step(int frames = 1);
  void Advance(float seconds);
  /// Runs until `done` holds; false when `timeout` seconds of game time pass first.
  bool AdvanceUntil(const std::function<bool()>& done, float timeout = 30);

  /// Draws the game as it stands. Nothing is drawn otherwise.
  Image Capture();
  /// Saves that picture as a PNG file.
  void Screenshot(const std::string& path) { WritePng(Capture(), path); }

  // Touches, in screen pixels. Each runs the frames in which the game sees it.
  void Press(Vec2 screen_point);
  void DragTo(Vec2 screen_point);
  void Release();
  void Tap(Vec2 screen_point);
  void Swipe(Vec2 from, Vec2 to, int frames = 8);
  void PressBack();

  /// Taps where an object is seen.
  void Tap(const SceneObject& object) { Tap(ScreenPointOf(object)); }
  /// Taps the active object of that name, or at a path below one ("WinPanel/Next"); false when there is none.
  [[nodiscard]] bool TapNamed(std::string_view path);

  /// The pixel at which the camera of its layer shows an object.
  static Vec2 ScreenPointOf(const SceneObject& object);
  /// The pixel at a point of the design area: origin at the centre, y up.
  Vec2 DesignToScreen(Vec2 design_point) const;
  /// The active object of that name, or at a path below one; null when it is absent or hidden.
  static SceneObject* FindShown(std::string_view path);

 private:
  void StartEngine();

  Options options_;
  Settings settings_;
  OffscreenDisplay display_;
  RecordingAudioDevice audio_;
  SimulatedOs os_;
  std::unique_ptr<Engine> engine_;
  Vec2 finger_{0};
};

}  // namespace orbly
