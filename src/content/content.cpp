#include "content/content.h"

#include "content/ads/ads.h"
#include "content/boards/board_templates.h"
#include "content/cats/cats.h"
#include "content/effects/effects.h"
#include "content/maps/map_scene.h"
#include "content/petroom/room_scene.h"
#include "content/pieces/pieces.h"
#include "content/play/play_scene.h"
#include "content/ui/level_ui.h"
#include "content/ui/title_screen.h"
#include "platform/base/assets.h"
#include "platform/render/drawing_warm_up.h"
#include "platform/scene/resources.h"
#include "screens/title/ui_loading.h"

namespace orbly {

void RegisterContent(Resources& resources) {
  resources.SetTextFolder(AssetPath("levels"));
  resources.AddScene(kBootScene, [] {
    // The user interface's atlas is drawn in every scene.
    NewObject("DrawingWarmUp").Add<DrawingWarmUp>(std::vector{Sprite("ui/coin")});
    AddAdvertising();
    NewObject("UILoading").Add<UILoading>();
  });
  RegisterAds(resources);
  RegisterCats(resources);
  RegisterEffects(resources);
  RegisterBoardTemplates(resources);
  RegisterPieces(resources);
  RegisterPlayScene(resources);
  RegisterMapScenes(resources);
  RegisterLevelUi(resources);
  RegisterTitle(resources);
  RegisterPetRoom(resources);
}

}  // namespace orbly
