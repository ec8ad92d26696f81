/*
 * Loads the title scene in OnStart and does nothing else.
 */
#include "screens/title/ui_loading.h"

#include "model/scene_names.h"
#include "platform/scene/resources.h"

namespace orbly {

void UILoading::OnStart() {
  LoadScene(kTitleScene);
}

}  // namespace orbly
