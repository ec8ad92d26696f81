/*
 * Queues touch and back-key events as they arrive, and lets BeginFrame turn them into one steady
 * state for each frame. Touch events keep their order across fingers: one that Apply refuses also
 * holds back those behind it.
 */
#include "platform/input/input.h"

namespace orbly {

void Input::Capture(int finger) {
  if (Touch* touch = Find(finger)) touch->captured = true;
}

void Input::SendTouch(int finger, TouchPhase phase, Vec2 position) {
  queued_touches_.push_back({finger, position, phase});
}

void Input::BeginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) touch.phase = TouchPhase::kStationary;
  while (!queued_touches_.empty() && Apply(queued_touches_.front())) queued_touches_.pop_front();
  if (!touches_.empty()) pointer_ = touches_.front().position;

  back_pressed_ = false;
  if (queued_keys_.empty()) return;
  back_pressed_ = queued_keys_.front() && !back_held_;
  back_held_ = queued_keys_.front();
  queued_keys_.pop_front();
}

bool Input::Apply(const Touch& event) {
  Touch* touch = Find(event.finger);
  if (!touch) {
    if (event.phase == TouchPhase::kBegan) touches_.push_back(event);
    return true;
  }
  // A tap whose begin and end arrive together thus shows kBegan in one frame and kEnded in the
  // next.
  if (touch->phase == TouchPhase::kBegan || touch->IsOver()) return false;
  touch->position = event.position;
  // A second begin for a finger already down counts as a move.
  touch->phase = event.phase == TouchPhase::kBegan ? TouchPhase::kMoved : event.phase;
  return true;
}

void Input::ForgetHeld() {
  touches_.clear();
  ConsumeBack();
}

Touch* Input::Find(int finger) {
  for (Touch& touch : touches_) {
    if (touch.finger == finger) return &touch;
  }
  return nullptr;
}

}  // namespace orbly
