#pragma once

#include "platform/os/os.h"

namespace orbly {

/// The desktop that the game runs on. Sharing and the screen saver need an open Window.
class DesktopOs final : public Os {
 public:
  /// The user's own folder for this application's data, by the XDG rules. Throws std::runtime_error when the
  /// user has no home.
  static std::string DataFolder(std::string_view application);

  DateTime LocalTime() const override;
  /// Opens web links only: the desktop would as readily run a file that a link names.
  bool OpenUrl(const std::string& url) override;
  bool ShareText(const std::string& chooser_title, const std::string& subject,
                 const std::string& text) override;
  void KeepScreenAwake(bool awake) override;
  bool IsMobile() const override { return false; }
};

}  // namespace orbly
