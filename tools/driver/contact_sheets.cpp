/*
 * Builds scenes that lay out many pictures in a grid, each with its number, and opens them in a
 * driven game. A builder sets up the camera and UI root, then places its items by the cell centres
 * computed from their index. The scene is registered by name before it is opened, and the game
 * then runs on for a moment so that the picture is at rest.
 */
#include "driver/contact_sheets.h"

#include "content/cats/cats.h"
#include "content/ui/kit.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "play/level_backdrop.h"

namespace orbly {
namespace {

const Color kSheetColor = Rgb(0xfff3e0);

/// The centre of cell `index` of a grid of `columns` across, `cell` in size, centred on the design area.
Vec2 CellCentre(int index, int columns, int count, Vec2 cell) {
  const int rows = (count + columns - 1) / columns;
  const auto column = static_cast<float>(index % columns), row = static_cast<float>(index / columns);
  // Row 0 is at the top, as y points up. With 4 columns of 118, column 0 lies at (0 - 1.5) * 118 =
  // -177 and column 3 at 177.
  return {(column - static_cast<float>(columns - 1) / 2) * cell.x,
          (static_cast<float>(rows - 1) / 2 - row) * cell.y};
}

SceneObject& BuildSheet() {
  NewObject("Main Camera").Add<Camera>().background = kSheetColor;
  return BuildUiRoot();
}

void BuildBackgroundSheet() {
  SceneObject& root = BuildSheet();
  constexpr int kColumns = 4;
  constexpr Vec2 kCell{118, 196};
  constexpr float kScale = 0.165f;  // 640 x 1160 down to 106 x 191.
  for (int number = 1; number <= kBackgroundCount; ++number) {
    // Backgrounds are numbered from 1, cells from 0.
    const Vec2 centre = CellCentre(number - 1, kColumns, kBackgroundCount, kCell);
    AddPicture(root, "backgrounds/bg" + std::to_string(number), centre, kScale);
    AddHeading(root, std::to_string(number), centre - Vec2(0, 78), 22, 60);
  }
}

void BuildCatSheet() {
  SceneObject& root = BuildSheet();
  constexpr int kColumns = 7;
  constexpr Vec2 kCell{66, 98};
  for (int index = 0; index < kCatCount; ++index) {
    const Vec2 centre = CellCentre(index, kColumns, kCatCount, kCell);
    // The body's origin lies 30 below the centre of the cell and the caption 42 below, which keeps
    // the number under the cat.
    SceneObject& body = AddGroup(root, "Cat" + std::to_string(index), centre - Vec2(0, 30));
    body.SetLocalScale(62);
    body.SetLocalRotation(FromEuler({7, 180, 0}));
    AddCatBody(body, index);
    AddCaption(root, std::to_string(index), centre - Vec2(0, 42), 16, 40);
  }
}

void OpenSheet(GameDriver& game, std::string_view name, Resources::SceneBuilder build) {
  Resources::Get().AddScene(name, std::move(build));
  game.Open(name);
  // Long enough for every cat to have settled into sitting.
  game.Advance(1.5f);
}

}  // namespace

void OpenBackgroundSheet(GameDriver& game) {
  OpenSheet(game, "SheetBackgrounds", BuildBackgroundSheet);
}

void OpenCatSheet(GameDriver& game) {
  OpenSheet(game, "SheetCats", BuildCatSheet);
}

}  // namespace orbly
