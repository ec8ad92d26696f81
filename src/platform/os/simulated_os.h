#pragma once

#include "platform/os/os.h"

#include <vector>

namespace orbly {

/// An operating system for runs without a window: its calendar follows the engine's clock, and it records
/// what the game asked of it.
class SimulatedOs final : public Os {
 public:
  struct Share {
    std::string chooser_title;
    std::string subject;
    std::string text;
  };

  std::vector<std::string> opened_urls;
  std::vector<Share> shares;
  bool can_open_urls = true;
  bool screen_awake = false;
  bool mobile = false;

  /// Starts at noon on 10 March 2026.
  SimulatedOs();

  void SetLocalTime(const DateTime& time);
  /// Moves the calendar, forwards or back, without any game time passing.
  void JumpClock(double seconds) { calendar_at_start_ += seconds; }

  DateTime LocalTime() const override;
  bool OpenUrl(const std::string& url) override;
  bool ShareText(const std::string& chooser_title, const std::string& subject,
                 const std::string& text) override;
  void KeepScreenAwake(bool awake) override { screen_awake = awake; }
  bool IsMobile() const override { return mobile; }

 private:
  double calendar_at_start_;
};

}  // namespace orbly
