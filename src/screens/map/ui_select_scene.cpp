/*
 * Compares the player's next level with the chapter table to show locks or star totals, and to
 * decide whether a chapter may be entered. OnEnable must run first, since the star count and
 * GoToScene both rely on the `Level` it sets.
 */
#include "screens/map/ui_select_scene.h"

#include <charconv>

#include "model/game_data_manager.h"
#include "platform/scene/resources.h"
#include "screens/map/main_menu.h"
#include "services/audio_manager.h"

namespace orbly {

void UISelectScene::OnEnable() {
  GameDataManager& data = *GameDataManager::Instance();
  Level = data.getLevelNumber() + 1;
  const Chapter& reached = ChapterOf(Level);
  for (const Chapter& chapter : kChapters) {
    const auto index = static_cast<std::size_t>(chapter.number - 1);
    if (chapter.number > reached.number) {
      SceneLock[index]->SetActive(true);
    } else {
      SceneStars[index]->text = std::to_string(GetLevelStar(chapter.first_level, chapter.last_level));
    }
  }
}

// The next level itself is left out: with `Level` at 12, a range of 1 to 20 adds up levels 1 to
// 11.
int UISelectScene::GetLevelStar(int min, int max) const {
  const GameDataManager& data = *GameDataManager::Instance();
  int stars = 0;
  for (int level = min; level <= max && level < Level; ++level) stars += data.getLevelStar(level);
  return stars;
}

void UISelectScene::GoToScene(const std::string& sceneIndex) {
  AudioManager::Instance()->PlaySound(btn_click);
  int number = 0;
  // Text that does not start with a number leaves 0, which the range check below turns away.
  std::from_chars(sceneIndex.data(), sceneIndex.data() + sceneIndex.size(), number);
  if (number < 1 || number > static_cast<int>(kChapters.size())) return;
  const Chapter& chapter = kChapters[static_cast<std::size_t>(number - 1)];
  // A chapter opens once its first level is the next to play; choosing the scene already on screen
  // does nothing beyond the click sound.
  if (Level < chapter.first_level || ActiveSceneName() == chapter.scene) return;
  DestroyAds();
  LoadScene(chapter.scene);
}

void UISelectScene::DestroyAds() {
  if (MainMenu* menu = MainMenu::Find()) menu->DestroyAdsView();
}

}  // namespace orbly
