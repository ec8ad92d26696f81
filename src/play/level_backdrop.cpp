/*
 * Looks up a level's background and music in a table of level ranges.
 */
#include "play/level_backdrop.h"

namespace orbly {
namespace {

struct Stretch {
  int last_level;
  LevelBackdrop backdrop;
};

// Rows must ascend by last level, since the first match wins: level 12 fails 11 and takes {3, 3}
// from the row ending at 30.
constexpr Stretch kStretches[] = {
    {11, {1, 1}},   {30, {3, 3}},   {40, {2, 2}},   {50, {5, 5}},   {70, {4, 4}},   {90, {2, 2}},
    {101, {3, 3}},  {135, {1, 1}},  {150, {5, 5}},  {170, {4, 4}},  {203, {2, 2}},  {224, {6, 3}},
    {238, {7, 2}},  {250, {6, 5}},  {267, {8, 4}},  {281, {9, 2}},  {287, {8, 3}},  {297, {9, 3}},
    {303, {8, 1}},  {313, {10, 1}}, {333, {11, 3}}, {343, {10, 2}}, {353, {11, 5}}, {372, {12, 4}},
    {386, {12, 2}}, {393, {12, 3}}, {408, {11, 1}}, {421, {13, 1}}, {432, {13, 5}}, {443, {13, 4}},
    {458, {13, 2}}, {470, {14, 3}}, {485, {14, 1}}, {500, {14, 5}},
};

}  // namespace

LevelBackdrop BackdropOf(int level) {
  for (const Stretch& stretch : kStretches) {
    if (level <= stretch.last_level) return stretch.backdrop;
  }
  // Levels above 500 get the first row's backdrop.
  return kStretches[0].backdrop;
}

}  // namespace orbly
