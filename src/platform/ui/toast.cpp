/*
 * Reuses one bubble for every notice; a new text replaces the last.
 */
#include "platform/ui/toast.h"

#include "platform/ui/transition.h"

namespace orbly {

void Toast::Say(std::string text) {
  constexpr float kSecondsShown = 2;
  Toast* toast = FindComponent<Toast>();
  if (!toast) return;
  toast->label_->text = std::move(text);
  Show(*toast->bubble_);
  // Otherwise an earlier notice's timer would hide this one early.
  toast->CancelPending();
  toast->After(kSecondsShown, [toast] { Hide(*toast->bubble_); });
}

}  // namespace orbly
