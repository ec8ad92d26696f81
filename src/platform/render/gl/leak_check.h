#pragma once

namespace orbly::gl {

/// In a build with LeakSanitizer, keeps the graphics driver from being unloaded, so that what it holds for
/// the life of the process is not taken for our leak. Call it before making a context. Otherwise it does
/// nothing.
void PrepareLeakCheck();

}  // namespace orbly::gl
