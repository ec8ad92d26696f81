#pragma once

namespace orbly {

class Resources;

inline constexpr const char* kPetRoomScene = "InDoorScene";

/// The pet room "InDoorScene" and its cats.
void RegisterPetRoom(Resources& resources);

}  // namespace orbly
