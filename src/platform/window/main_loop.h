#pragma once

namespace orbly {

class Engine;
class Window;

/// Runs and draws frames in real time, at no more than the engine's target frame rate, until it is told to
/// quit.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace orbly
