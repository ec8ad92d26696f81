#pragma once

#include "platform/base/math.h"

#include <deque>
#include <vector>

namespace orbly {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  int finger = 0;
  Vec2 position{0};  ///< Screen pixels from the lower left corner.
  TouchPhase phase = TouchPhase::kBegan;
  bool captured = false;  ///< It began on a widget, and is that widget's until it ends.

  bool IsOver() const { return phase == TouchPhase::kEnded || phase == TouchPhase::kCanceled; }
};

/// The touches and the back key as they stand in this frame. The mouse is a finger like any other.
class Input {
 public:
  static Input& Get();

  /// Oldest first. A touch is listed from the frame it begins to the frame it ends, never both in one.
  const std::vector<Touch>& touches() const { return touches_; }
  /// The oldest touch, or null.
  const Touch* FirstTouch() const { return touches_.empty() ? nullptr : &touches_.front(); }

  /// Where the first touch is or last was.
  Vec2 PointerPosition() const { return pointer_; }
  bool PointerPressed() const { return FirstTouch() && FirstTouch()->phase == TouchPhase::kBegan; }
  bool PointerHeld() const { return FirstTouch() && !FirstTouch()->IsOver(); }
  bool PointerReleased() const { return FirstTouch() && FirstTouch()->IsOver(); }

  /// Escape, or the device's back key. Even the shortest press is held for one frame.
  bool BackHeld() const { return back_held_; }
  /// True in the first frame of a press.
  bool BackPressed() const { return back_pressed_; }
  /// Uses the press up: nobody else sees it.
  void ConsumeBack() { back_held_ = back_pressed_ = false; }

  void Capture(int finger);

  // --- Fed by the window or a test; seen by the game from the next frame on.

  /// `phase` is what happened: kBegan, kMoved, kEnded or kCanceled.
  void SendTouch(int finger, TouchPhase phase, Vec2 position);
  void SendBackKey(bool down) { queued_keys_.push_back(down); }

  // --- For the engine.

  void BeginFrame();
  /// Whatever is held counts as released, without an event.
  void ForgetHeld();

 private:
  /// False when the event has to wait for the next frame.
  bool Apply(const Touch& event);
  Touch* Find(int finger);

  std::vector<Touch> touches_;
  std::deque<Touch> queued_touches_;
  std::deque<bool> queued_keys_;
  Vec2 pointer_{-1};
  bool back_held_ = false;
  bool back_pressed_ = false;
};

}  // namespace orbly
