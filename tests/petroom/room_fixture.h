#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "content/petroom/room_scene.h"
#include "model/game_data_manager.h"
#include "petroom/add_food.h"
#include "petroom/camera_in_door_controller.h"
#include "petroom/cat_ai.h"
#include "petroom/player_cat_park_controller.h"
#include "petroom/ui_in_door_scene.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

namespace orbly {

/// The pet room, opened straight by its name.
class PetRoomTest : public GameTest {
 protected:
  /// Opens the room for a player who has won up to `level`, with `cats` in it.
  void OpenRoom(int level, std::initializer_list<int> cats = {}) {
    GameDataManager& data = *GameDataManager::Instance();
    data.setLevelNumber(level);
    for (const int cat : cats) data.SetCatSelectState(cat, 1);
    game().Open(kPetRoomScene);
    game().Step(2);
  }

  static UIInDoorScene& Room() { return *UIInDoorScene::Instance; }
  static AddFood& Pot() { return *Room().addFoodSet; }
  static PlayerCatParkController& Park() { return *FindComponent<PlayerCatParkController>(); }
  static CameraInDoorController& RoomCamera() { return *CameraInDoorController::main; }
  static SceneObject& Cat(int index) { return *Room().CurrentCats.at(static_cast<std::size_t>(index)); }
  static CatAI& Wanderer(int index) { return *Cat(index).Get<CatAI>(); }

  /// The pixel at which a point of the world is seen.
  static Vec2 Seen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

  /// Saves a picture when ORBLY_SHOTS names a folder, and checks that the room was drawn.
  void Shot(const std::string& name) {
    const Image picture = game().Capture();
    EXPECT_GT(picture.width, 0);
    if (const char* folder = std::getenv("ORBLY_SHOTS"))
      WritePng(picture, std::string(folder) + "/" + name + ".png");
  }
};

}  // namespace orbly
