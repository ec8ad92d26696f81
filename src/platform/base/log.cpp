/*
 * Formats a line once, hands it to every living LogCapture by walking from the innermost outwards,
 * and prints it if it reaches the threshold.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace orbly {
namespace {

Log::Level threshold = Log::Level::kInfo;
LogCapture* innermost_capture = nullptr;

void Print(Log::Level level, std::string_view line) {
  static spdlog::logger logger = [] {
    spdlog::logger made("orbly", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%T.%e %-7l %v");
    // Lets everything through, since spdlog would by default drop debug lines that the threshold
    // here has already admitted.
    made.set_level(spdlog::level::debug);
    return made;
  }();
  // Indexed by Level, so the order must match the enum; kOff has no entry, and at() would throw
  // for it.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                               spdlog::level::err};
  logger.log(kLevels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace

void Log::SetThreshold(Level level) {
  threshold = level;
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  // Saves the formatting when nobody would receive the line.
  if (level < threshold && !innermost_capture) return;
  const std::string line = fmt::vformat(format, args);
  for (LogCapture* capture = innermost_capture; capture; capture = capture->outer_) {
    capture->lines_.push_back(line);
  }
  if (level >= threshold) Print(level, line);
}

LogCapture::LogCapture() : outer_(innermost_capture) {
  innermost_capture = this;
}

LogCapture::~LogCapture() {
  // This keeps the list right only if captures end in the reverse order of their creation, as
  // nested scopes do.
  innermost_capture = outer_;
}

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

void Fatal(std::string_view what) {
  // Goes straight to Print, so the message shows even at kOff and reaches no capture.
  Print(Log::Level::kError, what);
  std::abort();
}

}  // namespace orbly
