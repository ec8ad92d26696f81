/*
 * Serves the game's requests to the system through SDL, the C library and the environment. Calls
 * that can fail log SDL's reason and return false, except that a missing home folder throws.
 */
#include "platform/os/desktop_os.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/base/log.h"

namespace orbly {

std::string DesktopOs::DataFolder(std::string_view application) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and HOME is used instead.
  // "/data" with "pop" gives "/data/pop".
  if (data_home && data_home[0] == '/') return fmt::format("{}/{}", data_home, application);
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') throw std::runtime_error("there is no home folder to keep the progress in");
  return fmt::format("{}/.local/share/{}", home, application);
}

DateTime DesktopOs::LocalTime() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime::From(local);
}

bool DesktopOs::OpenUrl(const std::string& url) {
  const bool is_web_link = url.starts_with("https://") || url.starts_with("http://");
  // The scheme is tested first, so a refused link does not reach SDL, whose 0 means success.
  if (is_web_link && SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("Cannot open {}: {}", url, is_web_link ? SDL_GetError() : "it is no web link");
  return false;
}

// The title and subject go unused, since the clipboard takes the text alone.
bool DesktopOs::ShareText(const std::string&, const std::string&, const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
  return false;
}

void DesktopOs::KeepScreenAwake(bool awake) {
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace orbly
