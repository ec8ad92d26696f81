/*
 * Fills the small text labels of the head-up display, mostly from `Commondata`. A booster's count
 * is copied there from the player's data at the start; later calls of `ChangeTextnum` read only
 * that copy, so it must be brought up to date before the call.
 */
#include "screens/hud/counters.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/commondata.h"
#include "model/game_data_manager.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr std::string_view kColorCount = "Image_clour";
constexpr std::string_view kCleanCount = "Image_clean";

}  // namespace

void Propsscript::OnStart() {
  const GameDataManager& player = *GameDataManager::Instance();
  if (object().name == kColorCount) Commondata.current_clourbull_num = player.getNumClourBull();
  if (object().name == kCleanCount) Commondata.current_cleanbull_num = player.getNumCleanBull();
  ChangeTextnum();
}

void Propsscript::ChangeTextnum() {
  // Both counts are raised to at least 0 in the shared data itself, whichever of the two this
  // object shows.
  Commondata.current_clourbull_num = std::max(0, Commondata.current_clourbull_num);
  Commondata.current_cleanbull_num = std::max(0, Commondata.current_cleanbull_num);
  std::string& text = object().Get<Label>()->text;
  if (object().name == kColorCount) text = std::to_string(Commondata.current_clourbull_num);
  if (object().name == kCleanCount) text = std::to_string(Commondata.current_cleanbull_num);
}

void ShowLevel::OnEnable() {
  stageNum->text = prefix_ + std::to_string(Commondata.level_number);
}

void ShowFPS::OnStart() {
  f_LastInterval = Time::Real();
}

void ShowFPS::OnUpdate() {
  constexpr double f_UpdateInterval = 0.5;
  ++i_Frames;
  const double elapsed = Time::Real() - f_LastInterval;
  // Averages over the whole interval: 31 frames in 0.52 seconds give "FPS:59.62".
  if (elapsed <= f_UpdateInterval) return;
  object().Get<Label>()->text = fmt::format("FPS:{:.2f}", i_Frames / elapsed);
  i_Frames = 0;
  f_LastInterval = Time::Real();
}

}  // namespace orbly
