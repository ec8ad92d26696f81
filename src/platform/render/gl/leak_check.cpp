#include "platform/render/gl/leak_check.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\n";
}

void orbly::gl::PrepareLeakCheck() {
  // $LIB is the loader's own name for the machine's library folder.
  for (const char* library :
       {"/usr/$LIB/dri/swrast_dri.so", "libEGL_mesa.so.0", "libGLX_mesa.so.0", "libdbus-1.so.3"}) {
    dlopen(library, RTLD_LAZY | RTLD_NODELETE);
  }
}

#else

void orbly::gl::PrepareLeakCheck() {}

#endif
