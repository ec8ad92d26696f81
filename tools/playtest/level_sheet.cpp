/*
 * Draws a contact sheet of levels: each one is opened in a game driver of its own, captured when
 * it waits for the first shot, shrunk and copied into a grid. The sheet is sized from the first
 * picture, so the grid arithmetic relies on the later ones having the same size.
 */
#include "playtest/level_sheet.h"

#include "driver/game_driver.h"
#include "driver/memory_level.h"
#include "model/commondata.h"
#include "platform/render/image.h"
#include "platform/scene/resources.h"
#include "playtest/sight.h"

namespace orbly {
namespace {

constexpr int kPerRow = 10;
constexpr int kGap = 4;
constexpr float kMostSecondsToTheFirstTurn = 30;

// The level in its play scene, once it waits for the first shot.
Image Picture(int level, const std::filesystem::path& levels_folder) {
  GameDriver game;
  if (!levels_folder.empty()) Resources::Get().SetTextFolder(levels_folder.string());
  Commondata.level_number = level;
  // The board as it waits for the first shot, not hidden behind the level's tutorial panel.
  MarkEveryTutorialSeen();
  game.Open("MainPlayScene");
  game.AdvanceUntil(IsPlayersTurn, kMostSecondsToTheFirstTurn);
  return game.Capture().Halved().Halved();
}

// Copies pixel by pixel with no clipping of its own, so the caller has to keep the whole picture
// inside the sheet.
void Paste(Image& sheet, const Image& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) sheet.At(left + x, top + y) = picture.At(x, y);
  }
}

}  // namespace

void DrawLevelSheet(int first, int last, const std::filesystem::path& levels_folder,
                    const std::string& path) {
  Image sheet;
  for (int level = first; level <= last; ++level) {
    const Image picture = Picture(level, levels_folder);
    const int slot = level - first;
    if (sheet.pixels.empty()) {
      const int count = last - first + 1;
      // Rounds up so that a part-filled row still gets its height: 25 levels give (25 + 9) / 10 =
      // 3 rows.
      const int rows = (count + kPerRow - 1) / kPerRow;
      const int columns = std::min(count, kPerRow);
      sheet = Image(columns * (picture.width + kGap) + kGap, rows * (picture.height + kGap) + kGap,
                    Pixel{40, 36, 60, 255});
    }
    // The slot counts from the first level drawn, not from level 1. Slot 12 lands in column 2 of
    // row 1, both counted from 0.
    Paste(sheet, picture, kGap + (slot % kPerRow) * (picture.width + kGap),
          kGap + (slot / kPerRow) * (picture.height + kGap));
  }
  WritePng(sheet, path);
}

}  // namespace orbly
