/*
 * Creates one hidden marker for each top-row column, then shows or hides them to match the grid.
 * `OnCreate` has to run first, since `resetTop` and `TopBallANimtion` index the markers by column.
 */
#include "play/top_markers.h"

#include "platform/scene/resources.h"
#include "play/board_scroll.h"
#include "play/bubble_manager.h"

namespace orbly {
namespace {

void Show(SceneObject& marker) {
  // A marker that is already active is left alone, so repeated calls don't restart its fade.
  if (marker.IsActive()) return;
  marker.SetActive(true);
  marker.opacity = 0;
  FadeTo(marker, 1, 0.4f);
}

}  // namespace

void TopMarkers::OnCreate() {
  for (int col = 0; col < G::cols; ++col) {
    const Placement placement{&level_.scroll().ball_parent(),
                              Misc::IndexToPosition(level_.bounds(), {0, col}, -1)};
    top_nume_.emplace_back(Instantiate(Template("Effects/SavaAnimation_dogbone"), placement))
        ->SetActive(false);
  }
}

void TopMarkers::resetTop() {
  for (int col = 0; col < G::cols; ++col) {
    if (level_.grid().Get(0, col)) {
      top_nume_[col]->SetActive(false);
    } else {
      Show(*top_nume_[col]);
    }
  }
}

void TopMarkers::ShowAll() {
  for (SceneObject* marker : top_nume_) Show(*marker);
}

void TopMarkers::TopBallANimtion() {
  for (int col = 0; col < G::cols; ++col) {
    // Column 4 starts after 0.6 s, has shrunk by 1.4 s and ends its fade at 2.6 s.
    const float wait = 0.15f * col;
    ScaleTo(*top_nume_[col], Vec3(0), 0.8f).SetEase(Ease::kLinear).SetDelay(wait);
    FadeTo(*top_nume_[col], 0.4f, 2).SetEase(Ease::kLinear).SetDelay(wait);
  }
}

}  // namespace orbly
