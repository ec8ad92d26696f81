#include <cstdlib>

#include "content/petroom/room_scene.h"
#include "model/game_data_manager.h"
#include "petroom/ui_in_door_scene.h"
#include "support/game_test.h"

namespace orbly {
namespace {

class PetRoom : public GameTest {
 protected:
  void OpenRoom(int level, std::initializer_list<int> cats) {
    GameDataManager& data = *GameDataManager::Instance();
    data.setLevelNumber(level);
    for (const int cat : cats) data.SetCatSelectState(cat, 1);
    game().Open(kPetRoomScene);
    game().Step(2);
  }
  static UIInDoorScene& Room() { return *UIInDoorScene::Instance; }

  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("ORBLY_SHOTS"))
      game().Screenshot(std::string(folder) + "/" + name + ".png");
  }
};

TEST_F(PetRoom, OpensWithTheCatsThatWereChosen) {
  OpenRoom(200, {0, 3, 5, 7, 12});
  EXPECT_EQ(Room().CurrentCatNumber, 5);
  EXPECT_EQ(Room().SelectNumber->text, "5");
  for (const int cat : {0, 3, 5, 7, 12})
    ASSERT_TRUE(Room().CurrentCats[static_cast<std::size_t>(cat)]) << cat;
  game().Advance(3);
  Shot("room");
}

}  // namespace
}  // namespace orbly
