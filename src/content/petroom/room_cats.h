#pragma once

namespace orbly {

class Resources;

/// A cat below this strength goes to the pot when there is food in it.
inline constexpr float kHungryStrength = 90;
/// The cat's size in the room.
inline constexpr float kRoomCatScale = 1.1f;
/// How far a cat's body keeps from furniture and walls.
inline constexpr float kCatRadius = 0.35f;

/// Whether cat `index` is one of the few that move a character body within an area of their own.
bool WandersAlone(int index);

/// The templates "InDoorAnimals/Cat0" to "InDoorAnimals/Cat45".
void RegisterRoomCats(Resources& resources);

}  // namespace orbly
