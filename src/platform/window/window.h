#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/display.h"
#include "platform/render/gl/viewport.h"

union SDL_Event;

namespace orbly {

/// The part of a window of that many pixels in which the game is shown: all of it for shapes from 9:21 to
/// 3:4, and its middle, between bars, for any other.
gl::Viewport Letterbox(glm::ivec2 window_pixels);

/// The game's resizable window, and the source of its input. The game sees only the letterboxed picture.
class Window final : public Display {
 public:
  /// Opens at a size that fits the desktop. Throws std::runtime_error, with a message for the player, when
  /// there is no display or no OpenGL ES 3.
  explicit Window(const std::string& title);
  ~Window() override;

  /// Does nothing when the assets have no such sprite.
  void SetIcon(std::string_view sprite_name);

  /// Hands the engine what happened since the last call: touches, the back key, pause and resume, the wish to
  /// quit. While the window is minimised it waits.
  void DeliverEvents();

  Vec2 Size() const override { return Vec2(viewport_.size); }
  void Draw(const SceneObject& root) override;
  void ReleaseUnusedTextures() override;

 private:
  struct Native;

  void Deliver(const SDL_Event& event);
  void DeliverPointer(const SDL_Event& event) const;
  void SetMinimised(bool minimised);
  void Measure();
  /// From shares of the window's width and height, counted from its top left, to a point of the game's
  /// screen.
  Vec2 ToScreen(Vec2 share) const;

  std::unique_ptr<Native> native_;
  Vec2 points_{1};  ///< The window's size in the desktop's units, which on a dense display are not pixels.
  Vec2 pixels_{1};
  gl::Viewport viewport_;
  bool minimised_ = false;
};

}  // namespace orbly
