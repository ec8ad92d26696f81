/*
 * Passes text to the platform's share call and reports failure, or a desktop copy, by toast; the
 * invitation is one such text.
 */
#include "screens/share.h"

#include <fmt/core.h>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/os/os.h"
#include "platform/ui/toast.h"

namespace orbly {

void Share(const std::string& subject, const std::string& text) {
  Os& os = Os::Get();
  if (!os.ShareText("Share via...", subject, text)) {
    Toast::Say("Sharing did not work");
  } else if (!os.IsMobile()) {
    Toast::Say("Copied to the clipboard");
  }
}

// Names the level after the last one won: with 9 won, the text says 10.
void ShareInvitation() {
  Share("Share",
        fmt::format(
            "I found a Cool Bubble Game,the link is {}, I was on {} Stage. Wish play with you.Come join me!",
            Commondata.googleShareUrl(), GameDataManager::Instance()->getLevelNumber() + 1));
}

}  // namespace orbly
