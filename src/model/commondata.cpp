/*
 * Builds the store links from settings and restores the state that lives for a run.
 */
#include "model/commondata.h"

#include "model/bubble.h"
#include "model/constants.h"
#include "platform/base/settings.h"
#include "platform/os/os.h"
#include "platform/ui/widget.h"

namespace orbly {
namespace {

std::string StoreLink(std::string_view prefix_setting) {
  // Without a prefix the result stays empty, so a caller never gets a bare package id as a link.
  const std::string prefix = Settings::Get().Text(prefix_setting);
  return prefix.empty() ? prefix : prefix + std::string(Os::PackageId());
}

}  // namespace

std::string CrossSceneState::apdroidAppUrl() {
  return StoreLink("links.store_app_prefix");
}

std::string CrossSceneState::googleShareUrl() {
  return StoreLink("links.store_web_prefix");
}

bool CrossSceneState::IsMouseOverUI() {
  return IsPointerOverOverlay();
}

// The sizes in `G` and the picker's memory live outside `Commondata`, so assigning a fresh state
// does not reach them.
void ResetRunState() {
  Commondata = {};
  G::rows = G::kFixedBoardRows;
  G::moverows = G::kInitialMoveRows;
  G::rowsInData = G::rowsMoveData = G::kInitialContentRows;
  Bubble::ResetColorPicker();
}

}  // namespace orbly
