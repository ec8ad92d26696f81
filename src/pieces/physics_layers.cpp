/*
 * Decides which layers collide by first switching off every pairing of the choosy layers and then
 * switching on the listed ones. The order matters: clearing afterwards would undo the meetings.
 * Pairs without a choosy layer are left as they were.
 */
#include "pieces/physics_layers.h"

#include "model/constants.h"
#include "platform/physics/physics_2d.h"

#include <limits>
#include <utility>

namespace orbly {
namespace {

/// These meet nothing but what `kMeetings` lists.
constexpr int kChoosyLayers[] = {G::ShooterLayer, G::FallLayer, G::SchemeParkLayer, kReflectorLayer,
                                 kSchemeLayer,    kLaserLayer,  kMonsterLayer,      kPotLayer};

constexpr std::pair<int, int> kMeetings[] = {
    {G::ShooterLayer, kReflectorLayer}, {G::ShooterLayer, kSchemeLayer}, {G::ShooterLayer, kLaserLayer},
    {G::SchemeParkLayer, kSchemeLayer}, {G::FallLayer, kLaserLayer},     {G::FallLayer, kPotLayer},
    {kMonsterLayer, G::DefaultLayer},   {kMonsterLayer, kMonsterLayer},  {kMonsterLayer, kPotLayer},
};

}  // namespace

void SetUpPhysicsLayers() {
  for (const int layer : kChoosyLayers) {
    // Goes through one layer for each value bit of LayerMask.
    for (int other = 0; other < std::numeric_limits<LayerMask>::digits; ++other) {
      Physics2D::SetLayersMeet(layer, other, false);
    }
  }
  for (const auto& [layer, other] : kMeetings) Physics2D::SetLayersMeet(layer, other, true);
}

}  // namespace orbly
