#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "driver/game_driver.h"

namespace orbly {

/// One picture of the tour: its name, and the way there from a game that has just started with nothing
/// open, on these settings. A stop that cannot be reached throws `std::runtime_error`. A stop with `draw`
/// instead writes its picture itself to the path that it is given, from games of its own.
struct TourStop {
  std::string name;
  std::function<void(GameDriver&)> reach;
  std::string settings = "{}";
  std::function<void(const std::string& path)> draw = {};
};

struct TourChoice {
  bool level_sheets = true;  ///< Every level of each chapter, small, on a sheet of its own.
};

/// Every screen and panel of the game, in the order of the pictures.
std::vector<TourStop> TourStops(TourChoice choice = {});

/// Takes the picture of each of `stops`, each from a fresh game at `size` in a process of its own on all
/// cores, as `folder`/<name>.png, and prints the names. False when a stop could not be reached; the others
/// are still taken.
bool RunTour(std::span<const TourStop> stops, const std::string& folder, Vec2 size, std::ostream& out);

}  // namespace orbly
