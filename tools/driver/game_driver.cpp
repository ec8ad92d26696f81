/*
 * Owns an engine on simulated devices and moves it on frame by frame. Scene changes, touches and
 * waits all end up in Step, so game time passes only when a caller asks for it. Touches share one
 * finger, whose last position is kept so that a release happens where the finger was.
 */
#include "driver/game_driver.h"

#include "content/content.h"
#include "model/commondata.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace orbly {

GameDriver::GameDriver(Options options)
    : options_(std::move(options)), settings_(Settings::Parse(options_.settings)), display_(options_.screen) {
  StartEngine();
}

GameDriver::~GameDriver() = default;

void GameDriver::StartEngine() {
  engine_ = std::make_unique<Engine>(
      Machine{display_, audio_, os_, settings_, options_.data_folder, options_.seed});
  ResetRunState();
  RegisterContent(Resources::Get());
}

void GameDriver::Restart() {
  const DateTime now = os_.LocalTime();
  // The old engine must go first: assigning a new one in StartEngine would build it while the old
  // one was still alive. The local time is read before this and put back afterwards.
  engine_.reset();
  StartEngine();
  os_.SetLocalTime(now);
}

void GameDriver::Open(std::string_view scene) {
  LoadScene(scene);
  Step();
}

void GameDriver::Step(int frames) {
  using Clock = std::chrono::steady_clock;
  for (int frame = 0; frame < frames; ++frame) {
    // Without a watcher, frames run their logic only and drawing is left to Capture.
    if (!frame_watcher) {
      engine_->Frame(options_.frame_seconds);
      continue;
    }
    const Clock::time_point start = Clock::now();
    engine_->Frame(options_.frame_seconds);
    const Clock::time_point logic_done = Clock::now();
    engine_->Draw();
    const std::chrono::duration<double> logic = logic_done - start;
    const std::chrono::duration<double> draw = Clock::now() - logic_done;
    frame_watcher(logic.count(), draw.count());
  }
}

void GameDriver::Advance(float seconds) {
  constexpr float kRoundingSlack = 1e-3f;
  // Rounds up to whole frames. The slack keeps a quotient such as 45.00001, caused by float
  // rounding, from costing a 46th frame, while 1.5 seconds at 1/45 gives 67.5 and so 68 frames.
  Step(static_cast<int>(std::ceil(seconds / options_.frame_seconds - kRoundingSlack)));
}

bool GameDriver::AdvanceUntil(const std::function<bool()>& done, float timeout) {
  const double deadline = Time::Now() + timeout;
  // The condition is tested before the deadline, so it may come true in the very last frame, and
  // no frame runs if it holds already.
  while (!done()) {
    if (Time::Now() >= deadline) return false;
    Step();
  }
  return true;
}

Image GameDriver::Capture() {
  engine_->Draw();
  return display_.Capture();
}

void GameDriver::Press(Vec2 screen_point) {
  finger_ = screen_point;
  Input::Get().SendTouch(0, TouchPhase::kBegan, finger_);
  Step();
}

void GameDriver::DragTo(Vec2 screen_point) {
  finger_ = screen_point;
  Input::Get().SendTouch(0, TouchPhase::kMoved, finger_);
  Step();
}

void GameDriver::Release() {
  Input::Get().SendTouch(0, TouchPhase::kEnded, finger_);
  Step();
}

void GameDriver::Tap(Vec2 screen_point) {
  Press(screen_point);
  Release();
}

void GameDriver::Swipe(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // Counting from 1 makes the last drag land exactly on `to`. With 8 frames the finger moves by
    // eighths, and the whole swipe takes 10 frames with its press and release.
    DragTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Release();
}

void GameDriver::PressBack() {
  Input::Get().SendBackKey(true);
  Input::Get().SendBackKey(false);
  Step(2);
}

bool GameDriver::TapNamed(std::string_view path) {
  const SceneObject* object = FindShown(path);
  if (object) Tap(*object);
  return object != nullptr;
}

Vec2 GameDriver::ScreenPointOf(const SceneObject& object) {
  const Camera* camera = Camera::For(object.layer);
  if (!camera) Fatal("No camera shows " + object.name);
  return Vec2(camera->WorldToScreen(object.Position()));
}

Vec2 GameDriver::DesignToScreen(Vec2 design_point) const {
  const Vec2 screen = display_.Size();
  // The smaller ratio fits the whole design area on the screen; on a longer screen the spare room
  // is split evenly between both sides.
  return screen / 2.f + design_point * std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
}

SceneObject* GameDriver::FindShown(std::string_view path) {
  const std::size_t slash = path.find('/');
  SceneObject* object = FindObject(path.substr(0, slash));
  // Only the first slash divides: "A/B/C" looks for the object "A" and then for its child at
  // "B/C".
  if (object && slash != std::string_view::npos) object = object->FindChild(path.substr(slash + 1));
  return object && object->IsActiveInScene() ? object : nullptr;
}

}  // namespace orbly
