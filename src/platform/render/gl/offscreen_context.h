#pragma once

namespace orbly::gl {

/// An OpenGL ES 3 context that needs no display server and draws into framebuffers only.
class OffscreenContext {
 public:
  /// Leaves it current. Throws std::runtime_error when the machine has no driver for it.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

  void MakeCurrent() const;

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace orbly::gl
