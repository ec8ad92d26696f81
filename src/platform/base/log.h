#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace orbly {

/// The debug log. Lines at or above the threshold go to the standard error stream.
class Log {
 public:
  enum class Level { kDebug, kInfo, kWarning, kError, kOff };

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kDebug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kWarning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, format, fmt::make_format_args(args...));
  }

  /// The threshold starts at kInfo.
  static void SetThreshold(Level level);

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// Keeps a copy of every line logged during its life, whatever the threshold.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  /// How many lines hold `text`.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

 private:
  friend class Log;
  LogCapture* outer_;
  std::vector<std::string> lines_;
};

/// Ends the process over a broken promise in the code. Never for bad input.
[[noreturn]] void Fatal(std::string_view what);

}  // namespace orbly
