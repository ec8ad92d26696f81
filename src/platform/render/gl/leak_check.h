#pragma once

namespace orbly::gl {

/// In a build with LeakSanitizer, keeps the graphics driver from being unloaded, so that what it holds for
/// the life of the process is not taken for our leak, and a program that calls it keeps the leak check away
/// from the driver's thread-local blocks, which the check misreads. Call it before making a context.
/// Otherwise it does nothing.
void PrepareLeakCheck();

}  // namespace orbly::gl
