/*
 * Keeps the one running engine behind `current_engine` and moves its game on frame by frame. The
 * `Get()` functions of the parts go through that pointer into Core, so they need a running engine.
 * Frame sets the clock, then takes input, systems and the world through a fixed order, and a scene
 * asked for by LoadScene is put up only late in that order. RunFixedSteps leaves a remainder of
 * time, which Draw passes on as the interpolation fraction.
 */
#include "platform/engine.h"

#include "platform/audio/audio_device.h"
#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/tween/tweener.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace orbly {
namespace {

Engine* current_engine = nullptr;

std::string PrefsPath(const std::string& data_folder) {
  if (data_folder.empty()) return {};
  std::error_code ignored;  // Opening the store reports it.
  std::filesystem::create_directories(data_folder, ignored);
  return data_folder + "/prefs.sqlite";
}

}  // namespace

// Members are destroyed in reverse order, so the world goes while the tweener, scheduler,
// resources and input are still there.
struct Engine::Core {
  explicit Core(const Machine& given)
      : machine(given), random(given.seed), prefs(PrefsPath(given.data_folder)) {}

  Machine machine;
  Random random;
  Prefs prefs;
  Input input;
  Resources resources;
  Scheduler scheduler;
  Tweener tweener;
  World world;
  std::string active_scene;
  std::optional<std::string> next_scene;
};

// clang-format off
AudioDevice&    AudioDevice::Get() { return Engine::Get().core().machine.audio; }
Display&        Display::Get()     { return Engine::Get().core().machine.display; }
Input&          Input::Get()       { return Engine::Get().core().input; }
Os&             Os::Get()          { return Engine::Get().core().machine.os; }
Prefs&          Prefs::Get()       { return Engine::Get().core().prefs; }
Random&         Random::Get()      { return Engine::Get().core().random; }
Resources&      Resources::Get()   { return Engine::Get().core().resources; }
Scheduler&      Scheduler::Get()   { return Engine::Get().core().scheduler; }
const Settings& Settings::Get()    { return Engine::Get().core().machine.settings; }
Tweener&        Tweener::Get()     { return Engine::Get().core().tweener; }
World&          World::Get()       { return Engine::Get().core().world; }
// clang-format on

void LoadScene(std::string_view name) {
  // Only notes the wish, so the caller's scene stays up until ChangeScene runs near the end of
  // Frame. A second call before then replaces the first.
  Engine::Get().core().next_scene = std::string(name);
}

const std::string& ActiveSceneName() {
  return Engine::Get().core().active_scene;
}

void ReleaseUnusedResources() {
  Display::Get().ReleaseUnusedTextures();
}

Engine& Engine::Get() {
  if (!current_engine) Fatal("No engine is running");
  return *current_engine;
}

bool Engine::Exists() {
  return current_engine != nullptr;
}

Engine::Engine(const Machine& machine) : core_(std::make_unique<Core>(machine)) {
  if (current_engine) Fatal("Only one engine can run at a time");
  current_engine = this;
  Time::state_ = {};
  Sprite::ChooseSet(machine.display.PixelsPerUnit());
}

Engine::~Engine() {
  core_->world.Clear(/*including_kept=*/true);
  // These are bare pointers into the services, so they go before their owners.
  systems_.clear();
  // Last come, first gone, and one by one: a service may use an earlier one as it goes.
  while (!services_.empty()) {
    // Taken off the list before it is destroyed, so a destructor that looks up services no longer
    // finds its own.
    const ServiceEntry last = std::move(services_.back());
    services_.pop_back();
  }
  core_.reset();
  current_engine = nullptr;
}

const std::string& Engine::data_folder() const {
  return core_->machine.data_folder;
}

void* Engine::FindService(std::type_index type) const {
  // Type names are unique in a program that is linked whole, and comparing their addresses is cheap.
  for (const ServiceEntry& entry : services_) {
    if (entry.type.name() == type.name()) return entry.service.get();
  }
  return nullptr;
}

void Engine::CallSystems(void (System::*hook)()) {
  // Counts by index because a hook may Provide another system, which can move the vector's
  // storage; the newcomer is then called in the same pass.
  for (std::size_t i = 0; i < systems_.size(); ++i) (systems_[i]->*hook)();
}

void Engine::Frame(float seconds) {
  Time::State& time = Time::state_;
  time.delta = std::clamp(seconds, 0.f, Time::kLongestFrame);
  time.now += time.delta;
  time.real += seconds;
  ++time.frame;

  World& world = core_->world;
  core_->input.BeginFrame();
  CallSystems(&System::OnInput);
  world.StartNewComponents();
  RunFixedSteps();
  CallSystems(&System::OnUpdate);
  world.Update();
  core_->scheduler.RunDue();
  core_->tweener.Advance(time.delta);
  // What appeared in this frame starts now, so that it is never drawn unstarted.
  world.StartNewComponents();
  world.Sweep();
  if (core_->next_scene) ChangeScene();
  world.UpdateVisibility(&Camera::AnySees);
}

void Engine::RunFixedSteps() {
  // While fixed steps run, the clock's delta is the fixed step; the frame's own comes back
  // afterwards.
  const float frame_delta = std::exchange(Time::state_.delta, Time::kFixedStep);
  // Were the step 0.02, a frame of 0.05 with nothing left over from before would run two steps and
  // carry 0.01 into the next frame. A short frame may run none.
  for (unstepped_seconds_ += frame_delta; unstepped_seconds_ >= Time::kFixedStep;
       unstepped_seconds_ -= Time::kFixedStep) {
    core_->world.FixedStep([this] { CallSystems(&System::OnFixedStep); });
    core_->world.StartNewComponents();
  }
  Time::state_.delta = frame_delta;
}

void Engine::ChangeScene() {
  // The request is taken out first, so a LoadScene made while the new scene builds or starts stays
  // pending for the next frame. An unknown name drops the request and leaves the old scene
  // running.
  const std::string name = *std::exchange(core_->next_scene, std::nullopt);
  const Resources::SceneBuilder* build = core_->resources.FindScene(name);
  if (!build) return ReportMissingAsset("scene", name);
  core_->world.Clear(/*including_kept=*/false);
  core_->input.ForgetHeld();
  core_->active_scene = name;
  core_->world.Build(*build);
  core_->world.StartNewComponents();
  core_->world.Sweep();
}

void Engine::Draw() {
  const auto fraction = static_cast<float>(unstepped_seconds_ / Time::kFixedStep);
  core_->world.DrawInterpolated(fraction, [this] { core_->machine.display.Draw(core_->world.root()); });
}

void Engine::NotifyPause(bool paused) {
  // Gathered before anyone is told, since a handler may add objects while the scene would still be
  // walked.
  std::vector<SceneObject*> objects;
  VisitScene([&](SceneObject& object) {
    objects.push_back(&object);
    return true;
  });
  for (SceneObject* object : objects) {
    object->Notify([&](Component& component) { component.OnApplicationPause(paused); });
  }
}

}  // namespace orbly
