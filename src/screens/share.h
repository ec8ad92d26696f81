#pragma once

#include <string>

namespace orbly {

/// Hands `text` to the system's share sheet. A desktop has none: it copies the text, and a toast says so.
void Share(const std::string& subject, const std::string& text);

/// Shares the invitation to the game, with its store link and the player's level.
void ShareInvitation();

}  // namespace orbly
