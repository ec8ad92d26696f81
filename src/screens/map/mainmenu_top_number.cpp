/*
 * Polls the game data manager on a timer and copies coins, hearts and the countdown into the bar's
 * widgets. OnUpdate adds up frame time and calls Refresh, which compares the coins and hearts with
 * those last shown before it writes them.
 */
#include "screens/map/mainmenu_top_number.h"

#include <fmt/core.h>

#include "model/game_data_manager.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr const char* kFull = "00:00";

}  // namespace

// Cuts off the remainder instead of rounding: 3725 seconds gives "01" and "02" (one hour, two
// minutes), and 125 gives "02" and "05".
void mainmenuTopNUmber::FormatCountdown(int seconds, std::string& first, std::string& second) {
  if (seconds < 0 || seconds >= kDay) return;
  const bool hours = seconds >= kHour;
  const int high = hours ? seconds / kHour : seconds / 60;
  const int low = hours ? seconds % kHour / 60 : seconds % 60;
  first = fmt::format("{:02}", high);
  second = fmt::format("{:02}", low);
}

void mainmenuTopNUmber::OnStart() {
  number = 0;
  if (GameDataManager::Instance()->getHeartNumber() >= G::kMaxHearts) heartFillTimeText->text = kFull;
}

void mainmenuTopNUmber::OnUpdate() {
  timeSet += Time::Delta();
  if (timeSet < kRefreshSeconds) return;
  timeSet = 0;
  Refresh();
}

void mainmenuTopNUmber::Refresh() {
  GameDataManager& data = *GameDataManager::Instance();
  if (const int coins = data.getCoinCountNumber(); coins != number1) {
    number1 = coins;
    coinCountText->text = std::to_string(coins);
  }
  // The starting value of -4 differs from any count of zero or more, so the first refresh sets up
  // the icons and the button even for a player with no hearts.
  if (const int hearts = data.getHeartNumber(); hearts != numberHeart) {
    numberHeart = hearts;
    for (std::size_t i = 0; i < HeartCount.size(); ++i) {
      const bool shown = static_cast<int>(i) < hearts;
      if (HeartCount[i]->IsActive() != shown) HeartCount[i]->SetActive(shown);
    }
    AddHeartButton->SetActive(hearts < G::kMaxHearts);
    if (hearts >= G::kMaxHearts) {
      heartFillTimeText->text = kFull;
      return;
    }
  }
  number = data.getSurplusTime();
  // At zero the text stays as last written, which keeps "00:00" in place.
  if (number == 0 || !heartFillTimeText->object().IsActiveInScene()) return;
  FormatCountdown(number, heart_time_fen, heart_time_miao);
  heartFillTimeText->text = heart_time_fen + ":" + heart_time_miao;
}

}  // namespace orbly
