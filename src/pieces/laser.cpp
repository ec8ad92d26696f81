/*
 * Pops what enters the beam: the shot at once, and a falling bubble after a short delay unless it
 * is a drop monster.
 */
#include "pieces/laser.h"

#include "model/constants.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/collider_2d.h"

namespace orbly {

void LaserControl::OnTriggerEnter(Collider2D& other) {
  constexpr float kPopDelay = 0.02f;
  Bubble* bubble = other.object().Get<Bubble>();
  if (!bullmanager || !bubble) return;
  if (bubble->isShooter) {
    // With the flag cleared, a further contact of this bubble can't lose the shot twice.
    bubble->isShooter = false;
    bubble->BeginRemove(0, AudioClip("boom1"));
    bullmanager->LoseShot();
  } else if (other.object().layer == G::FallLayer && !IsDropMonster(bubble->type)) {
    bubble->BeginRemove(kPopDelay, AudioClip("boom0"));
  }
}

}  // namespace orbly
