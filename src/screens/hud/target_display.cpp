/*
 * Chooses between the target's icon, its counter and the clock by `Commondata.current_game_type`.
 * The two start handlers wait for `kHudSettleDelay` before they read the level's data.
 * `changgeAcivae` has no such delay, so its caller must call it after the level has loaded.
 */
#include "screens/hud/target_display.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/commondata.h"
#include "platform/base/log.h"
#include "platform/ui/transition.h"
#include "play/bubble_manager.h"
#include "screens/hud/settle_delay.h"

namespace orbly {
namespace {

bool HasCounter(GameType type) {
  return type != GameType::kNone && type != GameType::kTimed && type != GameType::kPressure;
}

void WriteTwoDigits(std::string& text, int number) {
  if (number < 100) text = fmt::format("{:02}", number);
}

}  // namespace

void target::changgeAcivae() {
  // A game type without an entry in the map hides all the icons.
  for (const auto& [type, icon] : icons) icon->SetActive(type == Commondata.current_game_type);
}

void numChanged::OnStart() {
  After(kHudSettleDelay, [this] {
    setImageVisible(HasCounter(Commondata.current_game_type));
    ChangeNumLabel();
  });
}

void numChanged::ChangeNumLabel() {
  const BubbleManager* BubleManager = BubbleManager::Find();
  if (!BubleManager) return Log::Debug("Cannot find 'BubleManager' script");
  const int wanted = Commondata.current_target_quliity;
  // Hits beyond the target are capped: 17 of 15 reads "15/15".
  WriteTwoDigits(num_string1, std::min(BubleManager->Target_current_number(), wanted));
  WriteTwoDigits(num_string2, wanted);
  score_text->text = num_string1 + "/" + num_string2;
}

void numChanged::setImageVisible(bool var) {
  score_text->object().SetActive(var);
}

void ModelShow::OnStart() {
  After(kHudSettleDelay, [this] { changeModel(); });
}

void ModelShow::changeModel() {
  // In a pressure level both conditions are false, so neither the clock nor the counter shows.
  SetShown(*time_gameobj, Commondata.current_game_type == GameType::kTimed);
  SetShown(*other_gamobj, HasCounter(Commondata.current_game_type));
}

}  // namespace orbly
