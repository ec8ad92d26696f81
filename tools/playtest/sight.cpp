/*
 * Reads the live scene as a player would see it and keeps no state of its own, so an answer holds
 * for the moment of the call. LookAtLevel gathers the board and the launcher into a Sight, while
 * IsPlayersTurn tells whether a shot may be made, asking ShownLevelPanel whether something covers
 * the play. ReachableTargets needs no level: it works from the running buttons, the solids and
 * their cameras.
 */
#include "playtest/sight.h"

#include <array>
#include <cmath>

#include "driver/game_driver.h"
#include "model/commondata.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "play/board_scroll.h"
#include "play/bubble_manager.h"
#include "play/shooter_queue.h"

namespace orbly {
namespace {

// A bubble this near the launch point has settled on it; a reward bubble bobs above it.
constexpr float kOnLauncher = 1;
constexpr float kBobbing = G::radius;

// The order matters when two of these are up together: ShownLevelPanel returns the first match, so
// PanelBG, being last, is reported just when no panel before it is shown.
constexpr std::array kLevelPanels{
    "PanelWin",         "PanelLose",  "PanelMoreShots", "PanelMoreTime", "PanelNoLife",
    "PanelLoadFailure", "PanelPause", "PanelSettings",  "PanelQuit",     "PanelFriends",
    "PanelClean",       "PanelColor", "PanelNoCoin",    "PanelBG",
};

BubbleKind LookOf(const Bubble* bubble) {
  return bubble && bubble->object().IsActiveInScene() ? bubble->type : BubbleKind::None;
}

std::string PathOf(const SceneObject& object) {
  const SceneObject* parent = object.parent();
  return parent ? parent->name + "/" + object.name : object.name;
}

}  // namespace

// Without a level or a main camera the result is a default Sight: type kNone, an empty board and
// no bubble at the launcher.
Sight LookAtLevel() {
  Sight sight;
  BubbleManager* const level = BubbleManager::Find();
  const Camera* const camera = Camera::Main();
  if (!level || !camera) return sight;
  sight.type = Commondata.current_game_type;
  sight.walls = level->bounds();
  sight.launch_point = Vec2(level->GetShooterPosition());
  sight.screen_top = camera->object().Position().y + camera->HalfExtent().y;
  sight.shooter = LookOf(level->queue().shooter());
  sight.next = LookOf(level->queue().next());

  // What is loose has been let go into the attempt's own object; what hangs moves with a board.
  const SceneObject* const loose = &level->attempt_root();
  for (const Bubble* bubble : FindComponents<Bubble>()) {
    const SceneObject& object = bubble->object();
    if (!object.IsActiveInScene() || object.parent() == loose || bubble->isShooter) continue;
    if (!Camera::AnySees(object)) continue;
    sight.board.push_back({Vec2(object.Position()), bubble->type});
  }
  return sight;
}

bool IsPlayersTurn() {
  const BubbleManager* const level = BubbleManager::Find();
  if (!level || Commondata.game_is_pause || level->iswinorlose() || level->isGuide) return false;
  if (level->fired() || !level->scroll().ball_is_move() || !ShownLevelPanel().empty()) return false;
  const Bubble* const shooter = level->queue().shooter();
  if (!shooter) return false;
  // Being loaded is not enough; the bubble must have arrived. A height of -0.5 passes and -1 does
  // not, since the bounds themselves are excluded; upwards nearly a whole radius is allowed.
  const Vec3 offset = shooter->position() - level->GetShooterPosition();
  return std::abs(offset.x) < kOnLauncher && offset.y > -kOnLauncher && offset.y < kBobbing;
}

std::string_view ShownLevelPanel() {
  for (const char* name : kLevelPanels) {
    if (GameDriver::FindShown(name)) return name;
  }
  return {};
}

const char* ShownTutorialStep() {
  for (const char* step : {"ButtonGotIt", "PanelFinger/TouchZone"}) {
    if (GameDriver::FindShown(step)) return step;
  }
  return nullptr;
}

std::vector<Reachable> ReachableTargets(Vec2 screen) {
  const auto on_screen = [screen](Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
  };
  std::vector<Reachable> reachable;
  for (Button* button : FindComponents<Button>()) {
    if (!button->IsRunning() || !Camera::For(button->object().layer)) continue;
    const Vec2 point = GameDriver::ScreenPointOf(button->object());
    // Comparing with the widget found at the point drops a button that lies under another, as the
    // touch would go to the one on top.
    if (on_screen(point) && WidgetAt(point) == button) reachable.push_back({PathOf(button->object()), point});
  }
  if (const Camera* camera = Camera::Main()) {
    for (const Collider3D* solid : RunningColliders3D()) {
      const Vec2 point(camera->WorldToScreen(solid->object().Position()));
      if (!on_screen(point) || WidgetAt(point)) continue;
      // The ray is limited to the camera's layers, and its first hit must be the solid itself, so
      // one hidden behind another is left out.
      const std::optional<RayHit> hit = Raycast(camera->ScreenRay(point), kEndlessRay, camera->layers);
      if (hit && &hit->object() == &solid->object()) reachable.push_back({PathOf(solid->object()), point});
    }
  }
  return reachable;
}

}  // namespace orbly
