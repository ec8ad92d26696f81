/*
 * Opens an SDL window with an OpenGL ES 3 context, draws the scene into a letterboxed part of it
 * and turns SDL events into engine input. Measure caches the window's size in points and in pixels
 * along with the viewport, and the pointer code relies on these to map positions into the picture.
 * DeliverEvents feeds Deliver, which passes pointer events on to DeliverPointer. Minimising pauses
 * the engine and turns polling into waiting.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/draw/scene_renderer.h"
#include "platform/render/gl/leak_check.h"

namespace orbly {
namespace {

// Shapes are width divided by height.
constexpr float kNarrowestShape = 9.f / 21;
constexpr float kWidestShape = 3.f / 4;
constexpr float kShareOfDesktopHeight = 0.88f;
constexpr glm::ivec2 kSmallestWindow(180, 300);
constexpr int kMouseFinger = 0;

/// Keeps SDL's video running for as long as it lives.
struct Video {
  // The hints come before the start of video, so that it starts with them in force.
  Video() {
    gl::PrepareLeakCheck();
    // With these two at "0" SDL makes no mouse events from touches nor touches from the mouse;
    // otherwise one press could arrive as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
    // Without a display SDL falls back to a driver whose windows nobody sees.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was chosen on purpose and is accepted, even one without a
    // visible window.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      // The destructor does not run when the constructor throws, so video is shut down by hand.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error("there is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)");
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

template <class T>
T* RequireGl(T* made) {
  if (!made)
    throw std::runtime_error(std::string("cannot open a window with OpenGL ES 3: ") + SDL_GetError());
  return made;
}

glm::ivec2 OpeningSize() {
  const Vec2 design(kDesignWidth, kDesignHeight);
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return design;
  // The smaller ratio fits both sides and keeps the design's shape: a design of 1000 by 2000 on a
  // desktop of 1600 by 1000 gives 1.408 and 0.44, so 440 by 880.
  const Vec2 fitting = Vec2(desktop.w, desktop.h) * kShareOfDesktopHeight / design;
  return glm::round(design * std::min(fitting.x, fitting.y));
}

SDL_Window* OpenWindow(const std::string& title) {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = OpeningSize();
  return RequireGl(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

bool IsBackKey(const SDL_KeyboardEvent& key) {
  // A key held down repeats its press; only the first one counts.
  return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

TouchPhase PhaseOf(Uint32 event_type) {
  if (event_type == SDL_MOUSEBUTTONDOWN || event_type == SDL_FINGERDOWN) return TouchPhase::kBegan;
  if (event_type == SDL_MOUSEBUTTONUP || event_type == SDL_FINGERUP) return TouchPhase::kEnded;
  return TouchPhase::kMoved;
}

}  // namespace

gl::Viewport Letterbox(glm::ivec2 window_pixels) {
  // At least one pixel each way, so an empty window still gives a usable viewport.
  const Vec2 window = glm::max(Vec2(window_pixels), 1.f);
  // At 1920 by 1080 the width is cut to 1080 * 3/4 = 810, with bars of 555 at the sides. At 400 by
  // 1200 the height is cut to 933, with bars above and below.
  const glm::ivec2 size =
      glm::round(glm::min(window, Vec2(window.y * kWidestShape, window.x / kNarrowestShape)));
  return {(glm::ivec2(window) - size) / 2, size};
}

// The order of the members matters: each needs those before it, and they are destroyed in reverse,
// so the renderer goes while the context still exists and video stops last.
struct Window::Native {
  explicit Native(const std::string& title)
      : window(OpenWindow(title), SDL_DestroyWindow),
        context(RequireGl(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext) {}

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  SceneRenderer renderer;
};

Window::Window(const std::string& title) : native_(std::make_unique<Native>(title)) {
  SDL_SetWindowMinimumSize(native_->window.get(), kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  // Sizes are needed before the first window event arrives.
  Measure();
}

// Defined here, where Native is complete, as unique_ptr needs for deleting it.
Window::~Window() = default;

void Window::SetIcon(std::string_view sprite_name) {
  if (!Sprite::Exists(sprite_name)) return;
  const Sprite sprite(sprite_name);
  const glm::ivec2 corner(sprite.info()->pixels.min), size(sprite.info()->pixels.Size());
  std::vector<Pixel> pixels =
      StraightAlphaPixels(ReadPage(sprite.info()->page).Crop(corner.x, corner.y, size.x, size.y));
  // The surface borrows the pixels, so the vector must outlive it. SDL keeps its own copy of the
  // icon, and the surface can be freed straight away.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), size.x, size.y, 32, size.x * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(native_->window.get(), icon);
  SDL_FreeSurface(icon);
}

void Window::DeliverEvents() {
  SDL_Event event;
  // Both conditions are checked again after each event: a restore goes back to polling, and a quit
  // ends the loop even while minimised.
  while (!Engine::Get().quit_requested() && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
    Deliver(event);
}

void Window::Draw(const SceneObject& root) {
  native_->renderer.Draw(root, /*framebuffer=*/0, viewport_);
  SDL_GL_SwapWindow(native_->window.get());
}

void Window::ReleaseUnusedTextures() {
  native_->renderer.ReleaseUnused();
}

void Window::Deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::Get().Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (IsBackKey(event.key)) Input::Get().SendBackKey(event.type == SDL_KEYDOWN);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
      // Several of these can follow one restore; SetMinimised ignores repeats, so the engine hears
      // of each change once.
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        SetMinimised(false);
      }
      // Measured after every window event, whichever kind it was, so a resize needs no case of its
      // own.
      return Measure();
    default:
      return DeliverPointer(event);
  }
}

void Window::DeliverPointer(const SDL_Event& event) const {
  const auto send = [&](int finger, Vec2 share) {
    Input::Get().SendTouch(finger, PhaseOf(event.type), ToScreen(share));
  };
  // Half a point aims at the middle of the one under the cursor: x = 0 in a window 400 points wide
  // becomes a share of 0.00125.
  const auto send_mouse = [&](int x, int y) { send(kMouseFinger, (Vec2(x, y) + 0.5f) / points_); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) send_mouse(event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION:
      // Movement without the left button is no touch.
      if (event.motion.state & SDL_BUTTON_LMASK) send_mouse(event.motion.x, event.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touchpad reports fingers too, but they are not on the picture.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      // Cut to 16 bits and raised by one, finger numbers run from 1 to 65536 and never meet the
      // mouse's 0.
      send(kMouseFinger + 1 + static_cast<std::uint16_t>(event.tfinger.fingerId),
           {event.tfinger.x, event.tfinger.y});
      break;
    default:
      break;
  }
}

void Window::SetMinimised(bool minimised) {
  if (minimised == minimised_) return;
  minimised_ = minimised;
  Engine::Get().NotifyPause(minimised);
}

void Window::Measure() {
  glm::ivec2 points, pixels;
  SDL_GetWindowSize(native_->window.get(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(native_->window.get(), &pixels.x, &pixels.y);
  // Mouse positions are divided by this, so it must not be zero.
  points_ = glm::max(points, 1);
  pixels_ = pixels;
  viewport_ = Letterbox(pixels);
}

Vec2 Window::ToScreen(Vec2 share) const {
  // Turns y upwards and counts from the picture's corner. In a 1920 by 1080 window with its corner
  // at (555, 0), the share (0.5, 0.25) becomes (405, 810). A point on a bar falls outside the
  // picture, so x can be negative.
  return Vec2(share.x, 1 - share.y) * pixels_ - Vec2(viewport_.corner);
}

}  // namespace orbly
