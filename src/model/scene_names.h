#pragma once

namespace orbly {

// The scenes that are loaded by name; the chapter maps are in chapters.h.
inline constexpr const char* kTitleScene = "MainStartScene";
inline constexpr const char* kPlayScene = "MainPlayScene";
inline constexpr const char* kPetRoomScene = "InDoorScene";

}  // namespace orbly
