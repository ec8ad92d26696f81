#include "platform/render/gl/leak_check.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1\n";
}

// The sanitizer follows the thread-local blocks of libraries loaded at run time, such as the driver's shader
// compiler, by guessing at the C library's layout. A block that starts 16 bytes past a page it takes for an
// old C library's, with a header in front, and reads a start and a size from what is the allocator's own
// header; the leak check at exit then crashes scanning that range ("Tracer caught signal 11"). With this C
// library it never finds a block's true size anyway, so not following them loses nothing.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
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
