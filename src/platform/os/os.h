#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace orbly {

/// A moment on the local calendar: month 1 to 12, day from 1, 24-hour clock.
struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static DateTime From(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
  }
};

/// What the game asks of the operating system.
class Os {
 public:
  static Os& Get();
  virtual ~Os() = default;

  virtual DateTime LocalTime() const = 0;
  /// False when the link could not be opened.
  virtual bool OpenUrl(const std::string& url) = 0;
  /// Offers plain text to other applications; a desktop copies it to the clipboard. False when that failed.
  virtual bool ShareText(const std::string& chooser_title, const std::string& subject,
                         const std::string& text) = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
  /// A phone or tablet rather than a desktop.
  virtual bool IsMobile() const = 0;

  static std::string_view PackageId() { return "games.orbly.pop"; }
};

}  // namespace orbly
