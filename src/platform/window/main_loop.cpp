#include "platform/window/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine.h"
#include "platform/window/window.h"

namespace orbly {

void RunMainLoop(Engine& engine, Window& window) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_frame = Clock::now();
  Clock::time_point next_frame = last_frame;
  for (window.DeliverEvents(); !engine.quit_requested(); window.DeliverEvents()) {
    const Clock::time_point now = Clock::now();
    engine.Frame(std::chrono::duration<float>(now - last_frame).count());
    last_frame = now;
    engine.Draw();

    // Frames keep to a fixed beat, but a late one is not made up for with a rush.
    const Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / std::max(engine.target_frame_rate, 1);
    next_frame = std::max(next_frame + period, Clock::now());
    std::this_thread::sleep_until(next_frame);
  }
}

}  // namespace orbly
