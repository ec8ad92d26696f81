/*
 * Sets up EGL on Mesa's surfaceless platform and binds a context with no surface, so output has to
 * go to a framebuffer object.
 */
#include "platform/render/gl/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

#include "platform/render/gl/leak_check.h"

namespace orbly::gl {

// The display is shared by all contexts of the process, and so is never terminated.
OffscreenContext::OffscreenContext() {
  PrepareLeakCheck();
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  constexpr std::array<EGLint, 3> kVersion = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
  }
  // context_ is still null if initialising, choosing the API or creating the context failed, so
  // one test covers the three.
  if (!context_)
    throw std::runtime_error("no OpenGL ES 3 driver can draw offscreen (install libgl1-mesa-dri)");
  MakeCurrent();
}

OffscreenContext::~OffscreenContext() {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

void OffscreenContext::MakeCurrent() const {
  // A context is current per thread; the test spares the switch when this one already is.
  if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace orbly::gl
