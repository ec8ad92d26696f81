/*
 * Keeps a calendar as an offset in seconds that is added to the engine's real time, and records
 * links and shares in lists.
 */
#include "platform/os/simulated_os.h"

#include "platform/scene/time.h"

namespace orbly {
namespace {

// Reads the fields as UTC, matching gmtime_r in LocalTime, so the machine's time zone and summer
// time cannot shift the calendar.
double ToSeconds(const DateTime& time) {
  std::tm parts{};
  parts.tm_year = time.year - 1900;
  parts.tm_mon = time.month - 1;
  parts.tm_mday = time.day;
  parts.tm_hour = time.hour;
  parts.tm_min = time.minute;
  parts.tm_sec = time.second;
  return static_cast<double>(timegm(&parts));
}

}  // namespace

SimulatedOs::SimulatedOs() : calendar_at_start_(ToSeconds({2026, 3, 10, 12, 0, 0})) {}

void SimulatedOs::SetLocalTime(const DateTime& time) {
  // LocalTime adds the clock back: set to 12:00:00 at clock 30, the offset stands for 11:59:30.
  calendar_at_start_ = ToSeconds(time) - Time::Real();
}

DateTime SimulatedOs::LocalTime() const {
  // The small lead keeps a sum of float frame lengths from reading one second short.
  const auto now = static_cast<std::time_t>(calendar_at_start_ + Time::Real() + 1e-3);
  std::tm parts{};
  gmtime_r(&now, &parts);
  return DateTime::From(parts);
}

bool SimulatedOs::OpenUrl(const std::string& url) {
  // A link that is refused is not recorded.
  if (can_open_urls) opened_urls.push_back(url);
  return can_open_urls;
}

bool SimulatedOs::ShareText(const std::string& chooser_title, const std::string& subject,
                            const std::string& text) {
  shares.push_back({chooser_title, subject, text});
  return true;
}

}  // namespace orbly
