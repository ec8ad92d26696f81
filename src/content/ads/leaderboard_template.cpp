/*
 * Builds the leaderboard as a modal panel and registers it as a template. The rows start with
 * empty names and scores, and their labels are handed to the LeaderboardScreen component, which
 * holds them for filling in. The close button and the back key share one closing routine.
 */
#include <array>

#include "content/ads/overlay_views.h"
#include "platform/games/local_games_service.h"

namespace orbly {
namespace {

constexpr Vec2 kRowSize{340, 52};

LeaderboardScreen::Row AddRow(SceneObject& panel, int rank) {
  constexpr std::array<std::uint32_t, 3> kMedals{0xffcf33, 0xdde5f2, 0xf0a468};
  // Rank 1 stands at 85 and rank 2 at 28; a step of 57 leaves 5 units between rows 52 high.
  SceneObject& row = AddGroup(panel, "Rank" + std::to_string(rank), {0, 142 - 57 * rank});
  AddFrame(row, "ui/inset", {0, 0}, kRowSize);
  SpriteRenderer& highlight = AddFrame(row, "ads/own_row", {0, 0}, kRowSize);
  // Ranks 1 to 3 get a medal, coloured by kMedals[rank - 1]. The number is added afterwards at the
  // same spot.
  if (rank <= std::ssize(kMedals)) AddPicture(row, "ads/medal", {-140, 0}).color = Rgb(kMedals[rank - 1]);
  AddCaption(row, std::to_string(rank), {-140, 0}, 22, 30);
  Label& name = AddCaption(row, "", {-108, 0}, 24, 180);
  name.style.align = TextAlign::kLeft;
  Label& score = AddCaption(row, "", {150, 0}, 26, 70);
  score.style.align = TextAlign::kRight;
  return {name, score, highlight.object()};
}

void BuildLeaderboard(SceneObject& view) {
  const auto close = [&view] {
    PlayClick();
    Hide(view);
    // The delay leaves the view half a second to fade before it is destroyed.
    view.DestroyAfter(0.5f);
  };
  MakeModal(view, close);
  Show(AddDim(view));
  const Panel panel = AddPanel(view, "LeaderboardPanel", "Leaderboard", {410, 600}, Hue::kPurple);
  AddCloseButton(panel, close);
  AddPicture(panel, "ads/trophy", {-100, 182});
  AddCaption(panel, "Highest level", {62, 198}, 28, 200);
  AddSentence(panel, "Who has come furthest?", {62, 164}, {200, 28}, 19).style.fill = kWoodBrown;
  LeaderboardScreen& screen = view.Add<LeaderboardScreen>();
  // Pushed in rank order, so rows[0] is rank 1.
  for (int rank = 1; rank <= LeaderboardScreen::kRows; ++rank) screen.rows.push_back(AddRow(panel, rank));
  AddSentence(panel, "A local board with sample rivals", {0, -250}, {320, 26}, 18).style.fill = kWoodBrown;
  Show(panel);
}

}  // namespace

void RegisterLeaderboard(Resources& resources) {
  resources.AddTemplate(kLeaderboardTemplate, BuildLeaderboard);
}

}  // namespace orbly
